#pragma once

#include "orvel/ad/RewardVideo.h"

namespace orvel {

/// Starts the network once, for its videos and its banners alike.
struct AdmobInitializer {
    AdmobInitializer() = delete;

    /// Whether it has been started.
    static bool initialize();
};

class AdmobRewardVideo : public RewardVideo {
public:
    /// False when called again.
    bool init() override;

protected:
    bool isReady() const override;
    void load() override;
    void show() override;

private:
    bool _isInitialized = false;
};

}  // namespace orvel
