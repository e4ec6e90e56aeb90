/*
 * Turns the touch phases on a fully transparent quad into press signals: BEGAN starts a press,
 * straying too far cancels it through reset, and a later phase ends a press still held with a
 * push.
 */
#include "kestrun/display/button/TransparentTouchQuad.h"

#include "orvel/display/button/IButton.h"

namespace kestrun {

TransparentTouchQuad::TransparentTouchQuad(double width, double height) : Quad(width, height, 0xFF0000) {
    setAlpha(0);
    signals().touch.add(this, &TransparentTouchQuad::onTouch);
}

void TransparentTouchQuad::reset() {
    _sigUp.dispatch();
    _isDown = false;
}

void TransparentTouchQuad::dispose() {
    Quad::dispose();
    _sigDown.removeAll();
    _sigUp.removeAll();
    sigPush.removeAll();
    signals().touch.remove(this, &TransparentTouchQuad::onTouch);
}

void TransparentTouchQuad::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::BEGAN) {
        _isDown = true;
        _sigDown.dispatch();
    } else if (touch.phase == TouchPhase::MOVED) {
        if (hasStrayed(touch, *this, MAX_DRAG_DIST)) reset();
    } else if (_isDown) {
        // sigPush goes out last, when the release has been signalled and _isDown is false again.
        reset();
        sigPush.dispatch();
    }
}

}  // namespace kestrun
