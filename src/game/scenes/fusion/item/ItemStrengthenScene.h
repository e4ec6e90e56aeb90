#pragma once

#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/item/ChoiceItemScene.h"
#include "game/scenes/fusion/item/ItemStrengthenWin.h"

namespace game {

/// One creature, and the three kinds of item that make it stronger.
class ItemStrengthenScene : public FusionScene {
public:
    explicit ItemStrengthenScene(MemberPtr member) : _baseMember(std::move(member)) {}

    void initialize() override;

    Signal<> sigLevelup;

private:
    class ItemUseButton;

    void refreshLevel();
    Future<> onPushLevelup();
    void openPicker(Ref<ChoiceItemForMemberScene> picker);

    const MemberPtr _baseMember;
    Ref<ItemStrengthenWin> _win;
    Ref<SpriteButton> _seedLevelupButton;
    Ref<TextField> _tfNum;
    Ref<TextField> _tfAlert;
};

}  // namespace game
