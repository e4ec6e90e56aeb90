#pragma once

#include "platform/native/RatingPrompt.h"

namespace game {

/// The system's own request for a review.
struct RateUtil {
    RateUtil() = delete;

    static bool isSupported() { return platform::RatingPrompt::current().isSupported(); }
    /// True when the request was made.
    static bool requestReview() { return isSupported() && platform::RatingPrompt::current().requestReview(); }
    static void showRateDialog() { platform::RatingPrompt::current().showRateDialog(); }
};

}  // namespace game
