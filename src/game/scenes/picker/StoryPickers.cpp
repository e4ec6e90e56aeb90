/*
 * Builds the two creature pickers that scripts use and wraps each one as a scene provider. The
 * caller's callback is attached for one call before the scene is handed out.
 */
#include "game/scenes/picker/StoryPickers.h"

#include "game/scenes/picker/ChoiceJobMemberScene.h"

namespace game {

Scenes::Provider Scenes::vesselPicker(StoryPickerData data) {
    const auto picker = make<ChoiceMemberScene>(std::move(data.members), std::move(data.title));
    picker->needBackButton = false;
    picker->allowMaterialJob = false;
    picker->sigChoiced.addOnce(std::move(data.onChoiced));
    return SceneProvider::fromInstance(picker);
}

Scenes::Provider Scenes::residentPicker(StoryPickerData data) {
    const auto picker =
        make<ChoiceJobMemberScene>(std::move(data.members), std::move(data.title), std::move(data.jobs));
    // Copied here and moved on the next line, because both signals need the callback; moving it
    // here would leave the second one empty.
    picker->sigChoiced.addOnce(data.onChoiced);
    picker->sigCompleteReturn.addOnce([onChoiced = std::move(data.onChoiced)] { onChoiced(nullptr); });
    return SceneProvider::fromInstance(picker);
}

}  // namespace game
