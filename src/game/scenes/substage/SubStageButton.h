#pragma once

#include "game/view/ui/Buttons.h"

namespace game {

/// The world map's door to the sub-stages.
class SubStageButton : public TextButton {
public:
    SubStageButton() : TextButton(ButtonFace::GRAY, "異世界への扉", 95, 25, 10) {}

    const Ref<Scale9Image> action_button_bg_gray = face;
    const Ref<Image> icon_isekai = addIcon(Atlas_component_new::icon_isekai0000());
};

}  // namespace game
