#pragma once

#include "game/view/ui/Cells.h"
#include "kestrun/display/button/ExSpriteButton.h"

namespace game {

/// A card with an active skill's name and cost. The lower left is for the skill's icons.
class SkillButton : public ExSpriteButton {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 100, 34).addTo(upSprite());
    const Ref<TextField> tfLabel = $label("", 90, 16, 11).middle().autoScale().pos(6, 2).addTo(upSprite());
    const Ref<TextField> tfConsume = $cell("", 12, 15, 82, 9).right().addTo(upSprite());
};

}  // namespace game
