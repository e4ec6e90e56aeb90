#pragma once

#include <variant>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/ui/widget/TransparentTouchQuadES.h"

namespace game {

/// A master record, or a skill as somebody has learned it.
using DetailSkill = std::variant<const Skill*, LearnedSkill>;

const Skill* recordOf(const DetailSkill& skill);

struct SkillDetailInfo {
    SkillDetailInfo() = delete;

    /// Opens the skill's details over the screen, until a tap or the back key. The member may be null.
    static void show(const DetailSkill& skill, MemberPtr member, bool enableRemoveIndividuality = false);
    /// The removal of an individuality has cost a creature skills or abilities.
    static Signal<>& sigRemoveSkillOrAbility();
};

/// Lies over a skill's name in a list, and opens its details.
class TransparentSkillDetailTouchQuad : public TransparentTouchQuadES {
public:
    explicit TransparentSkillDetailTouchQuad(double width = 124, double height = 18, bool enableRemoval = false);

    DetailSkill skill;
    MemberPtr member;
    bool enableRemoveIndividuality;
};

}  // namespace game
