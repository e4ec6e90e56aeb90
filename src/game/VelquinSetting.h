#pragma once

#include <array>
#include <string>

#include "game/model/Prelude.h"
#include "orvel/core/Setting.h"
#include "platform/core/Runtime.h"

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

    // Where the game sends the player's browser. An empty address opens nothing, and the game says so.
    /// The sites of the two stores, without a path. The app's id there is `appleId`, or its package name.
    std::string appStoreSite;
    std::string playStoreSite;
    std::string packageName;
    std::string feedbackUrl;
    OfficialPages officialPages;
    /// Of the three house ads.
    std::array<std::string, 3> houseAdUrls;

    /// Shown within the game.
    std::string termsUrl = "app:/doc/kiyaku.htm";
};

}  // namespace game
