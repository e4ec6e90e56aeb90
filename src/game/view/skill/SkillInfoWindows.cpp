/*
 * Chooses a window by the runtime type of the skill's record, trying active skills before
 * abilities. The member's learned copy matters to forMember alone, which otherwise falls back on
 * the record.
 */
#include "game/view/skill/SkillInfoWindows.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/member/Member.h"
#include "game/view/skill/AbilityInfoWindow.h"
#include "game/view/skill/ActionInfoWindow.h"

namespace game {

Ref<Sprite> SkillInfoWindows::ofRecord(const Skill* skill, const MemberPtr& member, int level) {
    if (const auto* active = dynamic_cast<const SkillUse*>(skill))
        return make<ActionInfoWindow>(Action(member, active));
    if (const auto* ability = dynamic_cast<const SkillAbility*>(skill)) return make<AbilityInfoWindow2>(ability, level);
    // A null record ends here too, as both casts then give null, so callers always get a sprite
    // they can place.
    return make<Sprite>();
}

Ref<Sprite> SkillInfoWindows::forMember(const Skill* skill, const MemberPtr& member, std::optional<int> level) {
    const LearnedSkill* learned = member ? member->getLearnedSkill(skill) : nullptr;
    // A learned active skill falls through to ofRecord, which makes no use of the level for it.
    if (learned && learned->isAbility()) return make<AbilityInfoWindow>(LearnedAbility(*learned), level, member);
    return ofRecord(skill, member, level.value_or(1));
}

std::string SkillInfoWindows::nameAtLevel(const Skill* skill, int level) {
    return level > 1 ? fmt::format("{}＋{}", skill->name, level - 1) : skill->name;
}

}  // namespace game
