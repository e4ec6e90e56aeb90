/*
 * Switches between two update functions: `watch` adds up the time a list stands still and shows
 * the hint, then `waitForScroll` hides it once the list has moved.
 */
#include "game/view/ui/ScrollRestHint.h"

namespace game {

void ScrollRestHint::watch(double seconds) {
    constexpr double HINT_AFTER_SECONDS = 1;
    const double position = _list->verticalScrollPosition();
    // The exchange stores the new position and returns the previous one, so this compares two
    // successive updates.
    const bool isStill = std::abs(position - std::exchange(_lastScrollPosition, position)) < 0.1;
    _stopTime = isStill ? _stopTime + seconds : 0;
    if (_stopTime <= HINT_AFTER_SECONDS) return;
    show();
    setUpdateFunc(this, &ScrollRestHint::waitForScroll);
}

void ScrollRestHint::waitForScroll() {
    // The stored position is not updated here, so even a slow scroll adds up until it is 1 unit
    // from where the list rested.
    if (std::abs(_list->verticalScrollPosition() - _lastScrollPosition) < 1) return;
    _stopTime = 0;
    hide();
    setUpdateFunc(this, &ScrollRestHint::watch);
}

}  // namespace game
