/*
 * Shows a treasure as one of four sparkle pictures from the character sheet. The base gets empty
 * frames, so the pictures come from `show` alone: the constructor puts up the resting one, and
 * `startAnimation` sets off a coroutine that alternates twinkles with pauses.
 */
#include "game/display/map/objects/TreasureMapObject.h"

#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

struct SparkleStep {
    int image;
    double seconds;
};

// One twinkle takes 0.52 seconds in all.
constexpr SparkleStep SPARKLE[] = {{0, 0.08}, {1, 0.08}, {2, 0.12}, {1, 0.08}, {0, 0.08}, {3, 0.08}};
/// The middle spark, which stays between the twinkles: a find that vanished would seem to bar its tile for nothing.
constexpr int RESTING = 1;
constexpr double SHORTEST_PAUSE = 3.5;
constexpr double PAUSE_SPREAD = 4.5;

}  // namespace

TreasureMapObject::TreasureMapObject(bool isFixed, int direction) : Character(Frames{}, isFixed, direction) {
    const auto cell = SheetCell::onCharacterSheet(28, 28);
    _sparkles = {cell.getImage(0, 0), cell.getImage(1, 0), cell.getImage(0, 1), cell.getImage(1, 1)};
    animationNum = static_cast<int>(_sparkles.size());
    show(RESTING);
}

void TreasureMapObject::startAnimation(OJuggler* clock) {
    sparkle(clock);
}

Future<> TreasureMapObject::sparkle(WeakRef<OJuggler> clock) {
    while (true) {
        for (const SparkleStep& step : SPARKLE) {
            show(step.image);
            co_await clock->delay(step.seconds);
        }
        show(RESTING);
        // A random value of 0.5 gives a pause of 5.75 seconds; the spread keeps treasures from
        // twinkling in step.
        co_await clock->delay(SHORTEST_PAUSE + RandomUtil::random() * PAUSE_SPREAD);
    }
}

void TreasureMapObject::show(int index) {
    reset();
    if (_sparkles[index]) addImage(_sparkles[index]);
}

}  // namespace game
