#pragma once

#include "game/view/member/SimpleMemberWindow.h"
#include "game/view/skill/SkillLevelWindow.h"
#include "game/view/ui/Buttons.h"

namespace game {

class ItemInfoSeed;

/// What the two panels below share: the creature, the skill and its level, stacked. They change nothing themselves.
class ConfirmUseSkillItemDisplay : public Sprite {
public:
    const MemberPtr member;
    const Skill* const skill;
    Ref<SimpleMemberWindow> memberWin;
    Ref<Sprite> skillWin;
    /// Null unless the creature has the skill and it gains experience.
    Ref<SkillLevelWindow> skillLeveWin;
    Ref<ReturnButtonShortFx> ReturnButtonShort_;
    Signal<> sigUse;
    Signal<> sigCancel;

protected:
    /// The top of the question, whether or not there is a level window.
    static constexpr double QUESTION_TOP = 192;

    ConfirmUseSkillItemDisplay(MemberPtr creature, const Skill* taught, std::optional<int> level);

    void addLevelWindow(const LearnedSkill& learned);
    void addButtons(SpriteButton* useButton, double y);
};

/// Says what one book would do, and asks whether to use it.
class ConfirmUseSkillBookDisplay : public ConfirmUseSkillItemDisplay {
public:
    ConfirmUseSkillBookDisplay(MemberPtr creature, const ItemInfo* bookOrSeedInfo);

    Ref<TextField> tfMessage;
    Ref<TextNaviButtonShort> ShortOkButton_;
};

/// Lets the player choose a number of seeds, and previews their effect. The creature has the seed's skill.
class ConfirmUseSkillSeedDisplay : public ConfirmUseSkillItemDisplay {
public:
    ConfirmUseSkillSeedDisplay(MemberPtr creature, const ItemInfoSeed* seed);

    const ItemInfoSeed* const seedInfo;
    int useNum = 0;
    Ref<ExSpriteButton> MinusButton_, PlusButton_;
    Ref<TextField> tfNum;
    Ref<TextField> tfSkillExp;
    Ref<TextNaviButtonShort> ShortUseButton_;

private:
    void addCounter();
    void onPlus();
    void onMinus();
    void onUse();
    void refresh();

    int _hasNum;
    /// The most seeds that still have an effect.
    int _needExp = 0;
};

}  // namespace game
