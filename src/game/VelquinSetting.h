#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "orvel/core/Setting.h"

namespace game {

/// This app's identity. The ad networks' ids and the keys are deployment values, which a desktop build leaves empty.
struct VelquinSetting : Setting {
    VelquinSetting() : Setting{.id = "Velquin", .name = "ミョルネ勇者"} {}

    /// For the native extensions that share, ask for a rating and send reminders.
    std::string extensionApiKey;
};

}  // namespace game
