/*
 * Fills a scene with drifting name balloons and turns a tap on one into the result of a future.
 * start() scatters the first ones over the screen; after that, a balloon that leaves is replaced
 * by one from beyond an edge, as long as a name can be had. Once _hasEnded is set, by a tap or
 * from outside, there are no more replacements and later taps are ignored.
 */
#include "game/scenes/home/input/NameBalloonManager.h"

#include "game/model/record/UserData.h"
#include "game/scenes/home/input/RandomNameHelper.h"
#include "orvel/util/RandomUtil.h"

namespace game {

Future<std::string> NameBalloonManager::start() {
    constexpr int BALLOON_COUNT = 6;
    const double fadeSeconds = UserData::current().isWorkingFastVelquin() ? 0.15 : 0.6;
    // Needed before the loop: createBalloon() returns null while the suggestions are not drawn.
    RandomNameHelper::prepare();
    for (int count = 0; count < BALLOON_COUNT; ++count) {
        const auto balloon = createBalloon();
        if (!balloon) break;
        const double width = balloon->balloonWidth();
        // Ranges from just off the left edge to the right edge: a balloon 80 wide on a viewport of
        // 320 starts between -80 and 320.
        const double x = RandomUtil::generateUint(0, toInt32(ScreenResolutionUtil::VIEWPORT_WIDTH + width)) - width;
        $(balloon).x(x).alpha(0).addTo(_scene);
        $o()->juggler()->otween(balloon, fadeSeconds).alpha(1).play();
    }
    return _completer.future();
}

void NameBalloonManager::fadeOutAndRemove() {
    if (std::exchange(_hasEnded, true)) return;
    for (NameBalloonActorSprite* balloon : _balloons) {
        balloon->setTouchable(false);
        // A balloon may still be fading in, and that tween would pull alpha up again. The tapped
        // one is in this loop too, but its burst plays on its inner button and is not stopped by
        // this.
        $o()->juggler()->removeTweens(balloon);
        $o()->juggler()->otween(balloon, 0.6).alpha(0).play().then(balloon, [balloon] { balloon->removeFromParent(); });
    }
}

Ref<NameBalloonActorSprite> NameBalloonManager::createBalloon() {
    const int pace = RandomUtil::generateInt(20, 30);
    const bool driftsLeft = RandomUtil::generateInt(0, 100) < 50;
    const auto balloon = RandomNameHelper::createNameBalloon(driftsLeft ? -pace : pace);
    if (!balloon) return nullptr;
    balloon->setY(RandomUtil::generateInt(130, 260));
    balloon->sigPush.add(this, &NameBalloonManager::onPush);
    balloon->sigScreenOut.add(this, &NameBalloonManager::onScreenOut);
    return _balloons.emplace_back(balloon);
}

void NameBalloonManager::onPush(NameBalloonActorSprite* /*balloon*/, const std::string& name) {
    if (_hasEnded) return;
    // Sets _hasEnded before the name goes out, so the test above lets complete() be reached only
    // once.
    fadeOutAndRemove();
    _completer.complete(name);
}

void NameBalloonManager::onScreenOut(NameBalloonActorSprite* balloon) {
    // Comes before the successor is made, so the same name may be drawn again at once.
    RandomNameHelper::giveBack(*balloon);
    std::erase_if(_balloons, [balloon](const auto& listed) { return listed.get() == balloon; });
    if (_hasEnded) return;

    // Two places down is under the ball window and its backdrop, if they are open.
    if (const auto next = createBalloon())
        $(next).x(next->speed > 0 ? -next->balloonWidth() : 330).addToAt(_scene, _scene->numChildren() - 2);
}

}  // namespace game
