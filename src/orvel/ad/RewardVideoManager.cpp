/*
 * Starts the networks' players and keeps one of them drawn for the next video. A player that
 * cannot start stays null and out of the pool, and each video that ends causes a new draw.
 */
#include "orvel/ad/RewardVideoManager.h"

#include "orvel/ad/AdmobRewardVideo.h"
#include "orvel/ad/AppLovinRewardVideo.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/model/Application.h"
#include "platform/display/Stage.h"
#include "platform/host/NativeApplication.h"

namespace orvel {

void RewardVideoManager::init() {
    // The assignments below destroy the former players, so no pointer to one may remain here.
    _next = nullptr;
    appLovin = started(std::make_unique<AppLovinRewardVideo>());
    admob = started(std::make_unique<AdmobRewardVideo>());
    // init() may run again, but the app's signals are hooked only the first time.
    if (!std::exchange(_isFollowingTheApp, true)) {
        platform::NativeApplication& app = platform::NativeApplication::current();
        app.sigDeactivate.add(this, [] { platform::Stage::current().stop(); });
        app.sigActivate.add(this, [] { platform::Stage::current().start(); });
    }

    const Json stored = $w() && $w()->application().ad ? $w()->application().ad->weightsOfThisSystem() : Json();
    // With the default 50 and 50 each player is drawn half of the time; if only one has started,
    // it is drawn each time.
    initWeightedRandom(stored.is_null() ? Json{{"r_adMob", 50}, {"r_appLovin", 50}} : stored);
}

std::unique_ptr<RewardVideo> RewardVideoManager::started(std::unique_ptr<RewardVideo> player) {
    if (!player->init()) return nullptr;
    player->sigEndPlay.add(this, &RewardVideoManager::drawNext);
    return player;
}

void RewardVideoManager::initWeightedRandom(const Json& weights) {
    _pool = {};
    if (appLovin) _pool.add(appLovin.get(), AdRatio::weightOf(weights, "r_appLovin"));
    if (admob) _pool.add(admob.get(), AdRatio::weightOf(weights, "r_adMob"));
    drawNext();
}

RewardVideo* RewardVideoManager::getNextRewardVideo() {
    if (!_next) drawNext();
    return _next;
}

void RewardVideoManager::drawNext() {
    if (_pool.sumWeight() > 0) _next = _pool.choice();
}

}  // namespace orvel
