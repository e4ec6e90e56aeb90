#pragma once

#include <cstdint>
#include <string>

namespace orvel {

struct Application;

/// What an app tells the platform client and the advertising code about itself. It never changes during a run.
struct Setting {
    bool development = false;
    std::string id;
    std::string name;
    std::string loginCallbackUrl;
    std::string mailLoginCallbackUrl;
    std::string admobPublisherIdForAndroid;
    std::string admobPublisherIdForIos;
    std::uint32_t localScoreLimit = 0;
    std::string appleId;
    /// The sender id for push registration.
    std::string gcmProjectNumber;
    std::string appLovinSdkKey;
    std::string admobRewardUnitForAndroid;
    std::string admobRewardUnitForIos;
    /// The host of the platform's web site, such as "example.com", which a deployment sets: without one, nothing
    /// leads the player's browser to the platform's pages.
    std::string webHost;

    /// The app's record until the server has sent one.
    Application defaultApplication() const;
};

}  // namespace orvel
