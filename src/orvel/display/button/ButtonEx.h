#pragma once

#include <string>

#include "orvel/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace orvel {

/// A button drawn from a texture. While held it shows its down texture, or shrinks if it has none.
class ButtonEx : public DisplayObjectContainer {
public:
    /// How far a touch may stray outside the button before the press is cancelled.
    static constexpr double MAX_DRAG_DIST = 50;

    explicit ButtonEx(TexturePtr upState, std::string text = {}, TexturePtr downState = nullptr);

    const TexturePtr& upState() const { return _upState; }
    void setUpState(TexturePtr texture);
    const TexturePtr& downState() const { return _downState; }
    void setDownState(TexturePtr texture);
    /// Also takes the new texture's size.
    void replaceTexture(TexturePtr upState, TexturePtr downState = nullptr);
    /// The visible picture. It turns white again whenever a press ends.
    Image* mBackground() const { return _background; }

    bool enabled() const { return mEnabled; }
    /// A disabled button is grey and ignores touches.
    void setEnabled(bool enabled);

    std::string text() const { return _label ? _label->text() : ""; }
    void setText(std::string text) { label().setText(std::move(text)); }
    /// For its font, colour and alignment. It is made on first use: centred, and shrunk to fit.
    TextField& label();
    const Rectangle& textBounds() const { return _textBounds; }
    void setTextBounds(const Rectangle& bounds);

    double scaleWhenDown;
    std::uint32_t colorWhenDown = 0xFFFFFF;

    Signal<ButtonEx*> sigDown;
    /// A tap has been completed.
    Signal<ButtonEx*> sigTriggered;

protected:
    /// Setting it directly leaves the look as it is.
    bool mEnabled = true;

private:
    void onTouch(const TouchEvent& event);
    void press();
    void resetContents();

    TexturePtr _upState;
    TexturePtr _downState;
    Ref<Sprite> _contents;
    Ref<Image> _background;
    Ref<TextField> _label;
    Rectangle _textBounds;
    bool _isDown = false;
};

}  // namespace orvel
