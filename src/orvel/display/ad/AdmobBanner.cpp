/*
 * Drives the network's single banner and turns its answers into the signals of AdBanner. show()
 * first tries to uncover a banner received earlier and otherwise sends a request, whose outcome
 * arrives through the network's signals. A request refused on the spot is reported as a failure in
 * the same way, so the owner needs only one path for both.
 */
#include "orvel/display/ad/AdmobBanner.h"

#include "orvel/ad/AdmobRewardVideo.h"
#include "orvel/core/Orvel.h"

namespace orvel {
namespace {

/// Whether the network took the request without an error.
bool networkAccepts(const std::function<void(AdmobNetwork&)>& request) {
    try {
        request(AdmobNetwork::current());
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

BannerFormat AdmobHelper::getFitBannerType() {
    if (!$o()) return BannerFormat::STANDARD;
    const Stage& stage = *$o()->gpu();
    // The strip's height in screen pixels: with a viewport 640 pixels wide and a stage width of
    // 320, the 50 units become 100 pixels. The loop tries the wider format first and falls back to
    // STANDARD without measuring it.
    const double stripHeight = AdBanner::BANNER_HEIGHT * stage.viewport().width / stage.stageWidth();
    for (const BannerFormat format : {BannerFormat::LEADERBOARD, BannerFormat::FULL_SIZE}) {
        const PixelSize size = AdmobNetwork::current().pixelSizeOf(format);
        if (size.width <= stage.screenWidth() && size.height <= stripHeight) return format;
    }
    return BannerFormat::STANDARD;
}

AdmobBanner::AdmobBanner() {
    if (!AdmobInitializer::initialize()) return;
    AdmobNetwork::current().sigReceived.add(this, &AdmobBanner::onReceived);
    AdmobNetwork::current().sigFailed.add(this, &AdmobBanner::onFailed);
}

void AdmobBanner::show() {
    // If the network refuses to uncover the old banner, reshow() clears _isReceived and a new
    // request follows. While a request is running, further calls add none.
    if (_isReceived && reshow()) return;
    if (!_isRequesting) request();
}

bool AdmobBanner::reshow() {
    _isReceived = networkAccepts([](AdmobNetwork& network) { network.setBannerVisible(true); });
    if (_isReceived) sigReshowBanner.dispatch();
    return _isReceived;
}

void AdmobBanner::request() {
    _isRequesting = AdmobNetwork::current().isSupported() &&
                    networkAccepts([](AdmobNetwork& network) { network.showBanner(AdmobHelper::getFitBannerType()); });
    // Dispatched before show() returns, so a listener may already have replaced this banner by
    // then.
    if (!_isRequesting) sigFailureReceiving.dispatch(this);
}

void AdmobBanner::onReceived(AdKind kind) {
    // The network's signals serve other kinds of advert too, and those must not change the
    // banner's state.
    if (kind != AdKind::BANNER) return;
    _isReceived = true;
    _isRequesting = false;
    sigSuccessReceiving.dispatch(this);
}

void AdmobBanner::onFailed(AdKind kind) {
    if (kind != AdKind::BANNER) return;
    _isRequesting = false;
    sigFailureReceiving.dispatch(this);
}

bool AdmobBanner::refresh() {
    AdmobNetwork::current().refreshBanner();
    return true;
}

void AdmobBanner::dispose() {
    // Unsubscribed before the banner is destroyed, so that nothing the network reports from here
    // on reaches this object.
    AdmobNetwork::current().sigReceived.remove(this);
    AdmobNetwork::current().sigFailed.remove(this);
    networkAccepts(&AdmobNetwork::destroyBanner);
}

void AdmobBannerForIos::hide() {
    constexpr int FAILURES_BEFORE_DESTROYING = 3;
    const bool isHidden = networkAccepts([](AdmobNetwork& network) { network.setBannerVisible(false); });
    // Only an unbroken run counts: two failures and a success start again from 0, while a third
    // failure in a row destroys the banner.
    _failuresInARow = isHidden ? 0 : _failuresInARow + 1;
    if (_failuresInARow >= FAILURES_BEFORE_DESTROYING) networkAccepts(&AdmobNetwork::destroyBanner);
}

}  // namespace orvel
