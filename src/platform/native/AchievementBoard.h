#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

/// The achievements of the iOS game service, recorded in the data directory.
/// Each call is answered once, on the next frame, unless its owner has gone by then.
class AchievementBoard : public Owner {
public:
    /// What would be registered with the service: the texts of its screen and banners.
    struct Entry {
        std::string id;
        std::string title;
        int points = 0;
    };
    /// Percent by id.
    using Progress = std::map<std::string, double>;
    /// With whether the call has succeeded.
    using Answer = std::function<void(bool)>;

    AchievementBoard();

    static AchievementBoard& current() { return single<AchievementBoard>(); }

    /// Only on iOS.
    bool isSupported() const;
    bool isSignedIn() const { return _signedIn; }

    void signIn(const Owner* owner, Answer answer);
    /// These fail unless the player is signed in.
    void loadProgress(const Owner* owner, std::function<void(const std::optional<Progress>&)> answer);
    /// Progress never goes down.
    void report(const Owner* owner, const std::string& id, double percent, Answer answer);
    void reset(const Owner* owner, Answer answer);
    /// Opens the list above the game.
    void show() const;

    std::vector<Entry> entries;
    /// Whether a completed achievement is announced at the top of the screen.
    bool showsBanners = false;
    /// While false, every call fails.
    bool available = true;

private:
    bool store(Progress progress);
    void announce(const std::string& id) const;

    Progress _progress;
    bool _signedIn = false;
};

}  // namespace platform
