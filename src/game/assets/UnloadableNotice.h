#pragma once

#include <string>
#include <vector>

namespace game {

/// Tells the player of each file of the install that a load after the boot could not read, in an alert that names it;
/// the game goes on without it. Files left out together share an alert. The boot tells of its own with 起動できません.
struct UnloadableNotice {
    UnloadableNotice() = delete;

    /// From now on, for the rest of the run.
    static void start();
    static std::string message(const std::vector<std::string>& paths);
    /// The files that it has yet to tell of, which the caller names in a message of its own in their place.
    static std::vector<std::string> takeUntold();
};

}  // namespace game
