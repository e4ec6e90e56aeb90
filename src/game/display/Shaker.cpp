/*
 * Shakes a display object by giving it a new random offset on each update. shake records the
 * starting state and installs jolt, which runs until the time is up or the target is gone; finish
 * then restores the target and completes the future.
 */
#include "game/display/Shaker.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/RandomUtil.h"

namespace game {

Future<> Shaker::shakeOnce(DisplayObject* target, double seconds, int strength, bool noChangeScale) {
    Shaker* shaker = make<Shaker>();
    $o()->addActor(shaker);
    return shaker->shake(target, seconds, strength, noChangeScale).then(shaker, [shaker] {
        $o()->removeActor(shaker);
    });
}

Future<> Shaker::shake(DisplayObject* target, double seconds, int strength, bool noChangeScale) {
    constexpr double ENLARGEMENT = 1.02;
    if (_shake) return Futures::success();

    _shake = Shake{.target = target, .startPosition = target->position(), .secondsLeft = seconds, .strength = strength};
    if (!noChangeScale) {
        _shake->startScale = Point{target->scaleX(), target->scaleY()};
        $(target).scaleX(target->scaleX() * ENLARGEMENT).scaleY(target->scaleY() * ENLARGEMENT);
    }
    setUpdateFunc(this, &Shaker::jolt);
    return _shake->completer.future();
}

void Shaker::jolt(double dt) {
    _shake->secondsLeft -= dt;
    if (_shake->secondsLeft <= 0 || !_shake->target) return finish();
    // Offsets count from the start position and so never add up: from x 100 with strength 5, the
    // target stays between 95 and 100.
    _shake->target->setX(_shake->startPosition.x - RandomUtil::generateUint(0, _shake->strength));
    _shake->target->setY(_shake->startPosition.y - RandomUtil::generateUint(0, _shake->strength));
}

void Shaker::finish() {
    if (!_shake) return;
    // The state is cleared before the future completes, so a shake begun in answer to it finds
    // none running.
    const Shake ended = *std::exchange(_shake, std::nullopt);
    noWork();
    if (DisplayObject* target = ended.target) {
        // A move that other code gave the target during the shake is overwritten here.
        target->setPosition(ended.startPosition);
        if (ended.startScale) $(target).scaleX(ended.startScale->x).scaleY(ended.startScale->y);
    }
    ended.completer.complete();
}

}  // namespace game
