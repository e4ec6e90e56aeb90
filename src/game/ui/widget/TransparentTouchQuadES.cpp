/*
 * Resets the quad once its touch counts as scrolling, before the base class handles the event.
 */
#include "game/ui/widget/TransparentTouchQuadES.h"

#include "kestrun/display/button/SpriteButtonES.h"

namespace game {

void TransparentTouchQuadES::onTouch(const TouchEvent& event) {
    if (SpriteButtonES::isScrolling(event.touch)) reset();
    TransparentTouchQuad::onTouch(event);
}

}  // namespace game
