#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/button/TransparentTouchQuad.h"

namespace game {

/// A tap area for a scrolling list: a finger that travels up or down is scrolling, not tapping.
class TransparentTouchQuadES : public TransparentTouchQuad {
public:
    using TransparentTouchQuad::TransparentTouchQuad;

protected:
    void onTouch(const TouchEvent& event) override;
};

}  // namespace game
