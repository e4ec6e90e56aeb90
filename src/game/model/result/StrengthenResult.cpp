/*
 * Reports what strengthening does to the base, mostly by reading levelupResults. The level
 * reached, the newly taught skills and the final skill lists all derive from that list, so they
 * are complete only once it has been filled, lowest level first. The base's experience and level
 * are captured at construction, as the point to compare with.
 */
#include "game/model/result/StrengthenResult.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/member/Member.h"

namespace game {

namespace {

/// Appends the member's entry of a skill, unless the list has that skill already.
void appendTaughtSkill(auto& list, const Member& member, const Skill* taught) {
    // The entry is tested first, so taught->id is read only for a skill that the member has. A
    // skill already in the list keeps its entry, including the experience gained in the fusion.
    const LearnedSkill* learned = member.getLearnedSkill(taught);
    if (learned && std::ranges::count(list, taught->id, &LearnedSkill::skillId) == 0) list.emplace_back(*learned);
}

}  // namespace

// The base class is built before the fields, so base is already set when its experience and level
// are read.
StrengthenResult::StrengthenResult(MemberPtr strengthened, MemberList consumed)
    : GattaiResult(std::move(strengthened), std::move(consumed)), beforeExp(base->sumExp), beforeLevel(base->level) {}

int StrengthenResult::level() const {
    // The last level-up holds the highest level: with the base at 10 and entries for 11 and 12,
    // this gives 12.
    return levelupResults.empty() ? base->level : levelupResults.back().level;
}

bool StrengthenResult::isMaxLevel() const {
    return level() >= base->maxLevel();
}

std::vector<const Skill*> StrengthenResult::getNewSkillByLevelup() const {
    std::vector<const Skill*> taught;
    for (const LevelupResult& levelup : levelupResults) {
        if (levelup.addSkillUse) taught.push_back(levelup.addSkillUse);
        if (levelup.addAbility) taught.push_back(levelup.addAbility);
    }
    return taught;
}

std::vector<LearnedSkillUse> StrengthenResult::createSkillUses() const {
    auto list = GattaiResult::createSkillUses();
    // The entry is taken from the base, so a taught skill is added only if the base holds it by
    // the time of this call.
    for (const LevelupResult& levelup : levelupResults) appendTaughtSkill(list, *base, levelup.addSkillUse);
    return list;
}

std::vector<LearnedAbility> StrengthenResult::createAbilities() const {
    auto list = GattaiResult::createAbilities();
    for (const LevelupResult& levelup : levelupResults) appendTaughtSkill(list, *base, levelup.addAbility);
    return list;
}

}  // namespace game
