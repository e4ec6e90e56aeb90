#pragma once

#include <string>
#include <vector>

#include "game/model/companion/PirukeSkill.h"

namespace game {

/// The companion's cheer, level by level.
class PirukeSkillHolder {
public:
    PirukeSkillHolder() = delete;

    /// The open skills in the order HP heal, MP heal, revival, cure. They last for the whole run, and each call
    /// rewrites their strengths.
    static std::vector<PirukeSkill*> getByPirukeLevel(int level);
    /// A bulleted line for each open skill.
    static std::string getPirukeSkillExplain(int level);
    static std::string getAnimeName(int level);
};

}  // namespace game
