/*
 * Runs an actor's update function and advances its timers.
 */
#include "orvel/core/Actor.h"

namespace orvel {

void Actor::update(double dt) {
    // The handler may replace _updateFunc while it runs, so this copy holds on to the running one.
    if (const auto function = _updateFunc) (*function)(dt);
}

void Actor::countTime(double dt) {
    if (life) *life -= dt;
    if (age) *age += dt;
    if (nextTime) *nextTime -= dt;
    if (_nextFunc && nextTime && *nextTime <= 0) _updateFunc = std::exchange(_nextFunc, nullptr);
}

}  // namespace orvel
