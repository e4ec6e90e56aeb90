#pragma once

#include <any>
#include <map>

#include "orvel/display/button/ButtonEx.h"
#include "orvel/display/button/IButton.h"

namespace orvel {

/// How far a tap area reaches beyond the picture.
struct TapPadding {
    double top = 10;
    double right = 10;
    double bottom = 10;
    double left = 10;
};

/// A texture button that darkens while held, and whose tap area is larger than its picture.
class PaddedButton : public ButtonEx, public IButton {
public:
    using Params = std::map<std::string, std::any>;

    /// With `noPadding` only the picture takes taps.
    explicit PaddedButton(TexturePtr upState, std::string text = {}, TexturePtr downState = nullptr,
                          bool noPadding = false, TapPadding padding = {});

    double buttonWidth() const override { return upState()->width(); }
    double buttonHeight() const override { return upState()->height(); }
    /// Null for a button without padding.
    Quad* inputRect() const { return _inputRect; }
    /// Shows the tap area, to see it while laying out.
    void setInputRectAlpha(double alpha);

    /// Sets a key of `data`, which must still hold its Params.
    void setParam(const std::string& key, std::any value) { std::any_cast<Params&>(data)[key] = std::move(value); }

    /// A free slot for the button's user.
    std::any data = Params{};

private:
    Ref<Quad> _inputRect;
};

}  // namespace orvel
