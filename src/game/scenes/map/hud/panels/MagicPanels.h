/*
 * Offers two panels for casting a healing magic, one to tap a target and one to confirm for the
 * party. Each only picks its layout in the constructor; checking and casting are common to both.
 */
#pragma once

#include "game/scenes/map/hud/panels/HealPanel.h"

namespace game {

class SkillMagic;

/// Lets the battle service's current member cast a healing magic. `sigHeal` does not wait for the animation.
class MagicPanel : public HealPanel {
public:
    // Not owned, so the magic has to outlive the panel.
    const SkillMagic* const skill;

protected:
    MagicPanel(const SkillMagic* magic, AnimHelper* effectAnim) : HealPanel(effectAnim), skill(magic) {}

    Ref<DisplayObject> createInfoWindow() const;

private:
    Result testUse(const MemberList& targets) const override;
    Future<> use(MemberList targets, Ref<MemberStatusButtons> windows) override;
};

class SelectHealSkillUseTargetPanel : public MagicPanel {
public:
    SelectHealSkillUseTargetPanel(const SkillMagic* magic, AnimHelper* effectAnim) : MagicPanel(magic, effectAnim) {
        // Puts the supporters' windows at 458 - 260 = 198, while the party's stand at 288.
        offerTargets(createInfoWindow(), "↓ 使用するキャラをタッチしてください ↓", INFO_TOP - 260);
    }
};

class ConfirmUseHealSkillPanel : public MagicPanel {
public:
    ConfirmUseHealSkillPanel(const SkillMagic* magic, AnimHelper* effectAnim) : MagicPanel(magic, effectAnim) {
        // The party's windows stand at 458 - 180 = 278, 10 higher than PARTY_TOP.
        askForParty(createInfoWindow(), "魔法を使いますか？", INFO_TOP - 180);
    }
};

}  // namespace game
