#pragma once

#include "orvel/ad/RewardVideo.h"

namespace orvel {

/// It needs the setting's SDK key. Its preload has no failure: it only stays pending.
class AppLovinRewardVideo : public RewardVideo {
public:
    bool init() override;

protected:
    bool isReady() const override;
    void load() override;
    void show() override;
};

}  // namespace orvel
