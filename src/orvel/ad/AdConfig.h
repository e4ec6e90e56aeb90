#pragma once

#include "orvel/Prelude.h"
#include "platform/core/JsonFwd.h"

namespace orvel {

/// The server's switches for kinds of adverts. On Android they are all on.
struct AdConfig {
    AdConfig() = delete;

    /// Takes the keys that the application record's `optional` has, and keeps the rest.
    static void initialize(const Json& optional);

    static bool enabledIconAd();
    static bool enabledWallAd();
    static bool enabledInterstitialAd();
    static bool enabledInsentive();
};

}  // namespace orvel
