#pragma once

#include "game/display/Kit.h"

namespace game {

/// Wobbles an object about its pivot, like a ringing alarm clock.
class AlarmRoller : public Object {
public:
    static constexpr double SEC_PER_ANGEL = 0.005;
    static constexpr int ANGLE = 30;

    explicit AlarmRoller(DisplayObject* object) : _object(object) {}

    Future<> start(int cycles);
    /// The object keeps the angle that it has.
    void stop();

private:
    Future<> turnTo(double degrees, double swing);

    WeakRef<DisplayObject> _object;
    bool _isStopped = false;
};

}  // namespace game
