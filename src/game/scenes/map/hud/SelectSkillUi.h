#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/Buttons.h"

namespace game {

class HealPanel;
class SkillButtonContainer;
class SkillUse;

/// A member's skill cards at the bottom of a field map, where only healing magic can be cast.
/// - The bar takes the footer's place: the host hides the footer while it is shown.
/// - The skills that cannot be cast here are dim, and a tap on one says so above the bar.
/// - The cards step aside while the panel of a heal is open over them.
class SelectSkillUi : public Sprite {
public:
    static constexpr int SKILL_BUTTON_HEIGHT = 128;

    explicit SelectSkillUi(AnimHelper* effectAnim);

    /// Healing skills come first.
    void startSelect(const MemberPtr& member);
    /// An open panel stays.
    void hide();

    Signal<> sigHeal;
    Signal<> sigHide;

private:
    void onSelect(const SkillUse* skill);
    /// Null for a skill that cannot be used on the way.
    Ref<HealPanel> createPanel(const SkillUse* skill) const;

    Ref<AnimHelper> _effectAnim;
    Ref<SkillButtonContainer> _cards;
    Ref<PrevButton> _prevButton;
    Ref<NextButton> _nextButton;
    MemberPtr _member;
};

}  // namespace game
