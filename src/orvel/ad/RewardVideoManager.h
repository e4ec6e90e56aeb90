#pragma once

#include "orvel/ad/RewardVideo.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "platform/core/JsonFwd.h"

namespace orvel {

/// Offers one of the networks' players for each video, drawn by the weights that the server gives.
class RewardVideoManager : public Owner {
public:
    static RewardVideoManager& instance() { return single<RewardVideoManager>(); }

    /// Starts the players. From here on the display rests while the app is in the background.
    void init();
    /// Takes an object with the keys "r_appLovin" and "r_adMob", and draws the next player.
    void initWeightedRandom(const Json& weights);
    /// Null when there is no video to offer.
    RewardVideo* getNextRewardVideo();

    /// Null unless it has started.
    std::unique_ptr<RewardVideo> appLovin;
    std::unique_ptr<RewardVideo> admob;

private:
    std::unique_ptr<RewardVideo> started(std::unique_ptr<RewardVideo> player);
    void drawNext();

    WeightedRandomChoicer<RewardVideo*> _pool;
    RewardVideo* _next = nullptr;
    bool _isFollowingTheApp = false;
};

}  // namespace orvel
