/*
 * Swings an object from side to side in shrinking arcs, rests, and repeats until the cycles are
 * used up or it is stopped.
 */
#include "game/scenes/home/AlarmRoller.h"

#include "orvel/util/MathUtil.h"

namespace game {

Future<> AlarmRoller::start(int cycles) {
    constexpr int DAMPING = 8;
    _isStopped = false;
    for (int cycle = 0; cycle < cycles && !_isStopped; ++cycle) {
        int lastSwing = 0;
        // The swings are 30, 22, 14 and 6 degrees. At 0.005 s a degree they take 0.15 s a turn at
        // first and 0.03 s at last.
        for (int swing = ANGLE; swing > 0; swing -= DAMPING) {
            co_await turnTo(swing, swing);
            co_await turnTo(-swing, swing);
            lastSwing = swing;
        }
        co_await turnTo(0, lastSwing);
        co_await Futures::delayed(0.85);
    }
}

void AlarmRoller::stop() {
    $o()->juggler()->removeTweens(_object);
    // Read only between cycles; start clears it again.
    _isStopped = true;
}

Future<> AlarmRoller::turnTo(double degrees, double swing) {
    return $o()->juggler()->otween(_object, SEC_PER_ANGEL * swing).rotation(MathUtil::degreeToRadian(degrees)).play();
}

}  // namespace game
