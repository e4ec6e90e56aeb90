#pragma once

#include "game/model/ability/LearnedSkill.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// What each level of a skill brings, with the levels that are reached highlighted.
class SkillLevelBonuslWindow : public FramedWindow {
public:
    explicit SkillLevelBonuslWindow(const LearnedSkill& learned);

    /// Empty when the skill gains nothing at that level.
    static std::string bonusText(const Skill* skill, int level);
};

}  // namespace game
