#pragma once

#include "game/model/behavior/SkillPose.h"
#include "game/model/behavior/SkillUse.h"

namespace game {

/// The behaviours that no table holds. They never change; a job's own attack effect comes from Action::effectId.
class SkillHolder {
public:
    SkillHolder() = delete;

    static const SkillUse* ATTACK();
    static const SkillUse* ESCAPE();
    static const SkillUse* NONE();
    static const SkillUse* WAIT();
    static const SkillPose* NO_POSE();
};

}  // namespace game
