#pragma once

#include <vector>

#include "game/model/ability/LearnedSkill.h"

namespace game {

/// A skill or ability that the rules give by its id.
struct FixedSkill {
    int id = 0;
    int level = 1;
};

/// Append the skills in order. One that the master data lack is reported as a defect and left out.
void appendFixedSkills(std::vector<LearnedSkillUse>& list, const std::vector<FixedSkill>& skills);
void appendFixedSkills(std::vector<LearnedAbility>& list, const std::vector<FixedSkill>& skills);

}  // namespace game
