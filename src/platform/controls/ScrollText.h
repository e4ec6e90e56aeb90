#pragma once

#include "platform/controls/Scroller.h"
#include "platform/text/TextField.h"

namespace platform {

/// A long text that wraps at the view's width and scrolls vertically; white and left-aligned at first.
class ScrollText : public Scroller {
public:
    ScrollText();

    /// For the text, its font, colour and leading.
    TextField& textField() const { return *_textField; }

protected:
    void layOut() override;

private:
    Ref<TextField> _textField;
};

}  // namespace platform
