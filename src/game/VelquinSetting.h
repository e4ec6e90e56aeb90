#pragma once

#include <array>
#include <string>

#include "game/model/Prelude.h"
#include "orvel/core/Setting.h"
#include "platform/core/Runtime.h"
#include "platform/host/NativeApplication.h"

namespace game {

struct OfficialPages {
    std::string twitterMyorune;
    std::string twitterCompanion;
    std::string twitterPekeron;
    std::string facebookMyorune;
    std::string facebookPekeron;
};

/// This app's identity. The ad networks' ids and the keys are deployment values, which a desktop build leaves empty.
struct VelquinSetting : Setting {
    VelquinSetting() : Setting{.id = "Velquin", .name = "ミョルネ勇者"} {}

    static VelquinSetting& current() { return single<VelquinSetting>(); }

    /// For the native extensions that share, ask for a rating and send reminders.
    std::string extensionApiKey;

    /// Takes the install's web site and pages, which it was launched with.
    void setWebAddresses(const WebAddresses& web);

    // Where the game sends the player's browser. An empty address opens nothing, and the game says so.
    /// The game's pages in the two stores.
    std::string appStorePage;
    std::string playStorePage;
    std::string feedbackUrl;
    OfficialPages officialPages;
    /// Of the three house ads.
    std::array<std::string, WebAddresses::HOUSE_AD_COUNT> houseAdUrls;

    /// Shown within the game.
    std::string termsUrl = "app:/doc/kiyaku.htm";
};

}  // namespace game
