#pragma once

#include <any>

#include "kestrun/Prelude.h"
#include "platform/display/Quad.h"

namespace kestrun {

/// An invisible area that reports taps, without a sound. Given a colour and an alpha it serves as a backdrop.
class TransparentTouchQuad : public Quad {
public:
    TransparentTouchQuad(double width, double height);

    /// Ends a press without a push.
    virtual void reset();
    void dispose() override;

    /// How far a touch may stray outside the area before the press is cancelled.
    double MAX_DRAG_DIST = 10;
    /// A free slot for the area's user.
    std::any data;
    Signal<> sigPush;

protected:
    virtual void onTouch(const TouchEvent& event);

    Signal<> _sigDown;
    Signal<> _sigUp;

private:
    bool _isDown = false;
};

}  // namespace kestrun
