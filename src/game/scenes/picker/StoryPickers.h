#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/scenes/Scenes.h"

namespace game {

struct Job;

/// A picker that a script pushes, with the menu atlas loaded, and pops again after a choice.
struct StoryPickerData {
    MemberList members;
    std::string title;
    /// Only for a resident.
    std::vector<const Job*> jobs;
    /// With null when the back button, which pops the picker itself, has taken it off the screen.
    std::function<void(MemberPtr)> onChoiced;
};

namespace Scenes {

/// The body for a soul who joins the party: no way back, not even by the back key, and no material jobs.
Provider vesselPicker(StoryPickerData data);
/// A creature of one of the jobs, to be given away. The back key acts as its back button.
Provider residentPicker(StoryPickerData data);

}  // namespace Scenes
}  // namespace game
