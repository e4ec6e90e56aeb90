#pragma once

#include "game/scenes/picker/StoryPickers.h"

namespace game {

/// Fades over to a picker and back, and gives the member who was chosen, or null.
Future<MemberPtr> pickMember(Scenes::Provider (*picker)(StoryPickerData), StoryPickerData data);

}  // namespace game
