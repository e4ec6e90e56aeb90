#pragma once

#include "game/service/achievement/Achievements.h"
#include "orvel/async/Future.h"
#include "platform/core/Signal.h"

namespace game {

/// Talks to the game service of iOS, which keeps the player's achievements.
class AchievementService : public Owner {
public:
    /// An achievement whose progress was known has just reached 100 percent.
    Signal<const Achievement&> sigAchieved;

    /// Once, at start-up: signs the player in and loads the progress. A failure is silent.
    void connect();
    /// The device has the game service, and the player is signed in.
    bool isSupported() const;
    Future<> reportAchievement(AchievementPtr achievement, double percent);
    Future<> resetAchievements();
    void showAchievements() const;

private:
    void loadProgress();
};

AchievementService& $achievement();

}  // namespace game
