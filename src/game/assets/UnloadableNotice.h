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
    /// A change of scene that fails tells again of the files that made it fail, when none of them is new: the player
    /// who asked for the screen waits for an answer. A scene whose own words for its failure it has given, or kept
    /// back, has the latest change left alone.
    static void leaveTheLatestChangeAlone();
};

}  // namespace game
