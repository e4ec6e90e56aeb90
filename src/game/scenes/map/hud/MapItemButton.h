#pragma once

#include "game/ui/Ui.h"

namespace game {

/// The card of one of the four healing items, on the field and in battle. `ItemUseUi` fills in its texts.
class MapItemButton : public ExSpriteButton {
public:
    static constexpr int COUNT = 4;
    static constexpr double WIDTH = 71;
    static constexpr double HEIGHT = 53.175;
    /// From one card of a row to the next.
    static constexpr double PITCH = 76.4;

    /// Adds the four cards in a row, each with its name and its stock attached.
    static std::vector<Ref<SpriteButton>> addRow(Sprite* parent, double left, double top);

    /// From 0.
    explicit MapItemButton(int index);
};

/// The card of a member who may cast a healing magic.
class SelectMemberButton : public ExSpriteButton {
public:
    explicit SelectMemberButton(MemberPtr caster);

    const MemberPtr member;
};

}  // namespace game
