/*
 * Converts a touch's global positions into an object's own coordinates and tells whether an event
 * concerns a given object.
 */
#include "platform/display/input/Touch.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

Point Touch::getLocation(const DisplayObject& space) const {
    return space.globalToLocal(global());
}

Point Touch::getMovement(const DisplayObject& space) const {
    // Both points are converted before they are subtracted, as the difference alone is not a
    // position.
    return getLocation(space) - space.globalToLocal(previousGlobal);
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    if (phase && *phase != touch.phase) return nullptr;
    return touch.target && touch.target->isWithin(object) ? &touch : nullptr;
}

}  // namespace platform
