#pragma once

#include "platform/core/Runtime.h"

namespace platform {

/// The system's request for a review. There is no store, so the stars are recorded in the data directory.
class RatingPrompt : public Owner {
public:
    RatingPrompt();

    static RatingPrompt& current() { return single<RatingPrompt>(); }

    /// Only on iOS; elsewhere the game asks with its own windows.
    bool isSupported() const;
    /// True when the request was made. As on a phone, the system decides whether to ask: not once it has stars.
    bool requestReview();
    void showRateDialog();

    int requestCount() const { return _requestCount; }
    /// 1 to 5; 0 until the player has given any.
    int stars() const { return _stars; }

private:
    void save() const;

    int _requestCount = 0;
    int _stars = 0;
};

}  // namespace platform
