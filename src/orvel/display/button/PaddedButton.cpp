/*
 * Sets up a button that keeps its size and darkens while held, and adds a transparent quad that
 * widens its tap area.
 */
#include "orvel/display/button/PaddedButton.h"

namespace orvel {

PaddedButton::PaddedButton(TexturePtr upState, std::string text, TexturePtr downState, bool noPadding,
                           TapPadding padding)
    : ButtonEx(upState, std::move(text), std::move(downState)) {
    scaleWhenDown = 1;
    colorWhenDown = 0x999999;
    if (noPadding) return;

    // With the default padding, a 100 by 40 picture gets a 120 by 60 quad placed at (-10, -10).
    _inputRect = addChild(
        make<Quad>(upState->width() + padding.left + padding.right, upState->height() + padding.top + padding.bottom));
    _inputRect->setPosition(-padding.left, -padding.top);
    _inputRect->setAlpha(0);
}

void PaddedButton::setInputRectAlpha(double alpha) {
    if (_inputRect) _inputRect->setAlpha(alpha);
}

}  // namespace orvel
