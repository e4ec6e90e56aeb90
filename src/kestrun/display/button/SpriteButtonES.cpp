#include "kestrun/display/button/SpriteButtonES.h"

namespace kestrun {

void SpriteButtonES::onTouch(const TouchEvent& event) {
    constexpr double TRAVEL_THAT_CANCELS = 20;
    constexpr double TRAVEL_THAT_IS_NO_TAP = 15;

    const Touch& touch = event.touch;
    const double travel = std::abs(touch.globalY - touch.startGlobal.y);
    if (travel >= (touch.phase == TouchPhase::ENDED ? TRAVEL_THAT_IS_NO_TAP : TRAVEL_THAT_CANCELS)) reset();
    ExSpriteButton::onTouch(event);
}

}  // namespace kestrun
