/*
 * Connects the AppLovin network to the reward-video player: init() starts it with the setting's
 * key, and its signals settle the futures that the base class keeps.
 */
#include "orvel/ad/AppLovinRewardVideo.h"

#include "orvel/wobbix/Wobbix.h"
#include "platform/native/ads/AdNetworks.h"

namespace orvel {

bool AppLovinRewardVideo::init() {
    const std::string& key = Wobbix::appSetting().appLovinSdkKey;
    if (key.empty()) return false;

    AppLovinNetwork& network = AppLovinNetwork::current();
    network.enableVerboseLogging();
    network.start(key);
    network.sigReceived.add(this, [this] { endPreload(); });
    network.sigVideo.add(this, [this](VideoReport report) {
        if (report == VideoReport::REWARDED) earnReward();
        // A rejection overrides a reward already noted, so play() fails. A CLOSED that follows
        // finds nobody waiting and does nothing.
        if (report == VideoReport::REJECTED) endPlay(false);
        if (report == VideoReport::CLOSED) endPlay();
    });
    return true;
}

bool AppLovinRewardVideo::isReady() const {
    return AppLovinNetwork::current().isVideoReady();
}

void AppLovinRewardVideo::load() {
    AppLovinNetwork::current().loadVideo();
}

void AppLovinRewardVideo::show() {
    AppLovinNetwork::current().showVideo();
}

}  // namespace orvel
