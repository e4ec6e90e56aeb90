#pragma once

#include "game/model/item/Item.h"
#include "game/scenes/map/hud/panels/HealPanel.h"

namespace game {

/// Uses a healing item, which takes effect halfway through its animation. `sigHeal` follows at the end of that.
class ItemPanel : public HealPanel {
public:
    /// The inventory's own stack.
    const ItemPtr item;
    /// Right after `sigClose`, when it has closed by itself.
    Signal<> sigCloseByAuto;

protected:
    ItemPanel(ItemPtr stack, AnimHelper* effectAnim, bool autoClose);

    Ref<DisplayObject> createInfoWindow();

private:
    Result testUse(const MemberList& targets) const override;
    Future<> use(MemberList targets, Ref<MemberStatusButtons> windows) override;
    void showStock();

    const bool _autoClose;
    Ref<TextField> _tfNum;
};

class SelectItemUseTargetPanel : public ItemPanel {
public:
    /// With `autoClose` it closes after one use.
    SelectItemUseTargetPanel(ItemPtr stack, AnimHelper* effectAnim, bool autoClose)
        : ItemPanel(std::move(stack), effectAnim, autoClose) {
        offerTargets(createInfoWindow(), "↓ 使用するヒトガタをタッチしてください ↓", INFO_TOP - 250);
    }
};

class ConfirmUseItemPanel : public ItemPanel {
public:
    ConfirmUseItemPanel(ItemPtr stack, AnimHelper* effectAnim) : ItemPanel(std::move(stack), effectAnim, false) {
        askForParty(createInfoWindow(), "アイテムを使いますか？", PARTY_TOP);
    }
};

}  // namespace game
