/*
 * Plays the part of an ad network by answering requests through signals. Each request first goes
 * through `takes`, which logs it and hands it to `intercept` when that is set; the built-in
 * answers follow only when it is not. Loading and banner answers are put off through the juggler,
 * while a shown video reports as its view runs.
 */
#include "platform/native/ads/AdNetworks.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"
#include "platform/native/ads/SampleVideoView.h"

namespace platform {
namespace {

/// In points, by BannerFormat.
constexpr PixelSize BANNER_SIZES[] = {{728, 90}, {468, 60}, {320, 50}};
constexpr int PHONE_WIDTH_IN_POINTS = 320;

}  // namespace

bool AdNetwork::takes(const std::string& request) const {
    Log::debug("Ad network: {}", request);
    // An exception from here leaves the calling method at once; in `start`, the network then stays
    // not started.
    if (intercept) intercept(request);
    return !intercept;
}

void AdNetwork::start(const std::string& id) {
    takes(id.empty() ? "start" : "start with an id");
    _isStarted = true;
}

void AdNetwork::loadVideo(const std::string& unit) {
    if (!takes("load video " + unit)) return;
    Runtime::current().juggler().delayCall(this, 0, [this] {
        _isVideoReady = true;
        sigReceived.dispatch(AdKind::REWARD_VIDEO);
    });
}

void AdNetwork::showVideo() {
    // Cleared before the request is handed on, so an intercepted show uses the video up too.
    _isVideoReady = false;
    if (!takes("show video")) return;
    // The view's signals are connected before OPENED goes out, so a listener that reacts to it
    // finds them in place.
    const auto view = NativeStage::current().systemLayer().addChild(make<SampleVideoView>());
    view->sigWatched.add(this, [this] { sigVideo.dispatch(VideoReport::REWARDED); });
    view->sigClosed.add(this, [this] { sigVideo.dispatch(VideoReport::CLOSED); });
    sigVideo.dispatch(VideoReport::OPENED);
    sigVideo.dispatch(VideoReport::STARTED);
}

bool AdmobNetwork::isSupported() const {
    return NativeApplication::current().options.device != DeviceKind::DESKTOP;
}

PixelSize AdmobNetwork::pixelSizeOf(BannerFormat format) const {
    const PixelSize points = BANNER_SIZES[static_cast<int>(format)];
    const int screenWidth = Stage::current().screenWidth();
    // The 320 points of a phone's width span the screen: on one 640 pixels wide, a 320x50 banner
    // takes 640x100.
    return {points.width * screenWidth / PHONE_WIDTH_IN_POINTS, points.height * screenWidth / PHONE_WIDTH_IN_POINTS};
}

void AdmobNetwork::showBanner(BannerFormat format) {
    const PixelSize points = BANNER_SIZES[static_cast<int>(format)];
    if (!takes(fmt::format("show banner {}x{}", points.width, points.height))) return;
    Runtime::current().juggler().delayCall(this, 0, [this] { sigFailed.dispatch(AdKind::BANNER); });
}

}  // namespace platform
