#pragma once

#include "orvel/display/ad/AdBanner.h"
#include "platform/native/ads/AdNetworks.h"

namespace orvel {

struct AdmobHelper {
    AdmobHelper() = delete;

    /// The largest format that fits the strip.
    static BannerFormat getFitBannerType();
};

/// The network's banner. The two systems differ only in how they take a failure to hide it.
class AdmobBanner : public AdBanner {
public:
    void show() override;
    bool refresh() override;
    void dispose() override;

protected:
    AdmobBanner();

private:
    bool reshow();
    void request();
    void onReceived(AdKind kind);
    void onFailed(AdKind kind);

    bool _isReceived = false;
    bool _isRequesting = false;
};

class AdmobBannerForAndroid : public AdmobBanner {
public:
    void hide() override { AdmobNetwork::current().setBannerVisible(false); }
};

class AdmobBannerForIos : public AdmobBanner {
public:
    /// A banner that keeps refusing to hide is destroyed.
    void hide() override;

private:
    int _failuresInARow = 0;
};

}  // namespace orvel
