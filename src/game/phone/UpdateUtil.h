#pragma once

#include <string_view>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "orvel/wobbix/model/RecordsFwd.h"

namespace game {

/// Compares the app's version with those that the server's application record needs and recommends.
struct UpdateUtil {
    UpdateUtil() = delete;

    /// Checks the record that is at hand, and from now on every one that arrives.
    static void watchApplicationRecord();
    /// An update is recommended once a run.
    static void checkAndShowDialog(const Application& record);
    static Future<> recommendUpdate();
    /// Its alert comes back for ever.
    static Future<> forceUpdate();

    /// Part by part, as numbers: "1.10" is greater than "1.9", and "2.0" is not greater than "2".
    static bool isGreather(std::string_view version, std::string_view other);
};

}  // namespace game
