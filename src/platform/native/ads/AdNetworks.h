#pragma once

#include <functional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/host/NativeApplication.h"

namespace platform {

enum class AdKind { BANNER, REWARD_VIDEO };
enum class VideoReport { OPENED, STARTED, REWARDED, REJECTED, CLOSED };
enum class BannerFormat { LEADERBOARD, FULL_SIZE, STANDARD };

/// What stands in for an ad network on a desktop: it has a sample video, and no banners.
class AdNetwork : public Owner {
public:
    bool isStarted() const { return _isStarted; }
    /// With the publisher's id or key.
    void start(const std::string& id);

    /// Answered by sigReceived on the next frame.
    void loadVideo(const std::string& unit = "");
    bool isVideoReady() const { return _isVideoReady; }
    /// Covers the screen until sigVideo reports CLOSED, and uses the loaded video up.
    void showVideo();

    Signal<AdKind> sigReceived;
    Signal<AdKind> sigFailed;
    Signal<VideoReport> sigVideo;

    /// Set, it takes every request in the stand-in's place: a test then sends the reports, or throws.
    std::function<void(const std::string& request)> intercept;

protected:
    /// Whether the request is the stand-in's to carry out.
    bool takes(const std::string& request) const;

private:
    bool _isStarted = false;
    bool _isVideoReady = false;
};

class AppLovinNetwork : public AdNetwork {
public:
    static AppLovinNetwork& current() { return single<AppLovinNetwork>(); }

    void enableVerboseLogging() { takes("verbose"); }
};

class AdmobNetwork : public AdNetwork {
public:
    static AdmobNetwork& current() { return single<AdmobNetwork>(); }

    /// Only on the phones.
    bool isSupported() const;
    void markTestDevice() { takes("test device"); }

    PixelSize pixelSizeOf(BannerFormat format) const;
    /// At the bottom centre. The stand-in answers with sigFailed on the next frame.
    void showBanner(BannerFormat format);
    void setBannerVisible(bool visible) { takes(visible ? "reveal banner" : "hide banner"); }
    void refreshBanner() { takes("refresh banner"); }
    void destroyBanner() { takes("destroy banner"); }
};

}  // namespace platform
