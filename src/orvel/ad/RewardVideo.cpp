/*
 * Turns a network's separate reports into two futures, one for loading and one for watching.
 */
#include "orvel/ad/RewardVideo.h"

namespace orvel {

Future<> RewardVideo::preload() {
    if (isReady()) return Futures::success();
    if (_preloading) return _preloading->future();
    // The future is taken before load(), because a report that came during that call would already
    // have emptied _preloading.
    const Future<> loaded = _preloading.emplace().future();
    try {
        load();
    } catch (const Error&) {
        endPreload(Failure::current());
        return Futures::error(Failure::current());
    }
    return loaded;
}

Future<bool> RewardVideo::play() {
    if (!isReady()) co_await preload();
    _isRewarded = false;
    const Future<bool> watched = _playing.emplace().future();
    show();
    co_return co_await watched;
}

void RewardVideo::endPreload(const std::optional<Failure>& failure) {
    if (const auto preloading = std::exchange(_preloading, std::nullopt))
        failure ? preloading->completeError(*failure) : preloading->complete();
}

void RewardVideo::endPlay(bool keepsReward) {
    // Emptied before the listeners run, so a repeated report ends here. The listeners hear of the
    // end before the caller of play() goes on.
    const auto playing = std::exchange(_playing, std::nullopt);
    if (!playing) return;
    const bool isRewarded = _isRewarded && keepsReward;
    sigEndPlay.dispatch(isRewarded);
    isRewarded ? playing->complete(true) : playing->completeError(Error("The video ended without a reward"));
}

}  // namespace orvel
