/*
 * Reads a stance from its row, with its parameters from the columns prefixed "bp:", and tells the
 * natural stance from the others.
 */
#include "game/model/behavior/SkillPose.h"

#include "game/model/behavior/SkillHolder.h"
#include "game/model/master/MasterRow.h"

namespace game {

std::unique_ptr<SkillPose> SkillPose::parse(const MasterRow& row) {
    auto pose = std::make_unique<SkillPose>();
    pose->readSkillColumns(row);
    pose->parameters = BattlerParameters::parse(row, "bp:");
    row.read("consumeSp", pose->consumeSp);
    row.read("maxLevel", pose->maxLevel);
    row.read("pirukeAnimeName", pose->pirukeAnimeName);
    return pose;
}

bool SkillPose::isNoPose() const {
    // Compares addresses, so a copy of the natural stance does not count.
    return this == SkillHolder::NO_POSE();
}

}  // namespace game
