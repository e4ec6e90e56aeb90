/*
 * Connects the AdMob network to the reward-video player. init() starts the network and hooks its
 * signals, load() and show() pass requests on, and the answers come back through the signals as
 * endPreload(), earnReward() and endPlay(). The futures themselves are kept by the base class, so
 * nothing here waits for a result.
 */
#include "orvel/ad/AdmobRewardVideo.h"

#include "orvel/util/OsUtil.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/native/ads/AdNetworks.h"

namespace orvel {
namespace {

/// The network's public sample units, for development builds.
constexpr const char* SAMPLE_UNIT_FOR_ANDROID = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* SAMPLE_UNIT_FOR_IOS = "ca-app-pub-3940256099942544/1712485313";

std::string idOfThisSystem(const std::string& forAndroid, const std::string& forIos) {
    if (OsUtil::isAndroid()) return forAndroid;
    return OsUtil::isIos() ? forIos : "";
}

}  // namespace

bool AdmobInitializer::initialize() {
    AdmobNetwork& network = AdmobNetwork::current();
    const Setting& app = Wobbix::appSetting();
    // A network that has started is left as it is, so its videos and its banners can each call
    // this first.
    if (network.isSupported() && !network.isStarted())
        network.start(idOfThisSystem(app.admobPublisherIdForAndroid, app.admobPublisherIdForIos));
    return network.isStarted();
}

bool AdmobRewardVideo::init() {
    AdmobNetwork& network = AdmobNetwork::current();
    // Keeps the handlers below from being added a second time.
    if (_isInitialized || !network.isSupported()) return false;
    AdmobInitializer::initialize();
    if (Wobbix::appSetting().development) network.markTestDevice();

    // The signal carries each kind of ad, so a banner's arrival must not end the wait for a video.
    network.sigReceived.add(this, [this](AdKind kind) {
        if (kind == AdKind::REWARD_VIDEO) endPreload();
    });
    // A failure to receive any ad, a banner's too, ends a pending video load; the caller may simply try again.
    network.sigFailed.add(this, [this](AdKind) { endPreload(Error("No reward video was received")); });
    // REWARDED only sets a flag; CLOSED then settles play() by that flag.
    network.sigVideo.add(this, [this](VideoReport report) {
        if (report == VideoReport::REWARDED) earnReward();
        if (report == VideoReport::CLOSED) endPlay();
    });
    return _isInitialized = true;
}

bool AdmobRewardVideo::isReady() const {
    return AdmobNetwork::current().isVideoReady();
}

void AdmobRewardVideo::load() {
    const Setting& app = Wobbix::appSetting();
    AdmobNetwork::current().loadVideo(app.development
                                          ? idOfThisSystem(SAMPLE_UNIT_FOR_ANDROID, SAMPLE_UNIT_FOR_IOS)
                                          : idOfThisSystem(app.admobRewardUnitForAndroid, app.admobRewardUnitForIos));
}

void AdmobRewardVideo::show() {
    AdmobNetwork::current().showVideo();
}

}  // namespace orvel
