/*
 * Drops a press once the finger has travelled too far up or down.
 */
#include "kestrun/display/button/SpriteButtonES.h"

namespace kestrun {

bool SpriteButtonES::isScrolling(const Touch& touch) {
    constexpr double TRAVEL_THAT_CANCELS = 20;
    constexpr double TRAVEL_THAT_IS_NO_TAP = 15;

    const double travel = std::abs(touch.globalY - touch.startGlobal.y);
    return travel >= (touch.phase == TouchPhase::ENDED ? TRAVEL_THAT_IS_NO_TAP : TRAVEL_THAT_CANCELS);
}

void SpriteButtonES::onTouch(const TouchEvent& event) {
    // Resetting first leaves the base class no press to complete. A finger 17 units away is still
    // pressing while it moves, but lifting it there is no push.
    if (isScrolling(event.touch)) reset();
    ExSpriteButton::onTouch(event);
}

}  // namespace kestrun
