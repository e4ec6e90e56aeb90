#pragma once

#include <string>
#include <vector>

namespace game {

class SkillAbility;

struct SkillAbilityUtil {
    /// One line for each level of the ability, level 1 first. A line may be empty.
    static std::vector<std::string> createSkillBonusExplains(const SkillAbility* ability);
};

}  // namespace game
