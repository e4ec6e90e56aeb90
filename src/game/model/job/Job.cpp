/*
 * Works out what a job gives a creature: its slots, its parameters at a level, and the skills and
 * abilities it learns. `value` decides by divisibility which candidates a creature can learn, and
 * the level decides when. Birth, level-up and the preview filter the same lists by levels up to,
 * equal to and above the given one, so they agree only while a creature keeps the same value.
 */
#include "game/model/job/Job.h"

#include <algorithm>
#include <ranges>

#include "game/model/Prelude.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/MaxValues.h"
#include "game/service/MasterService.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

struct SlotCounts {
    int skills;
    int abilities;
    int individualities;
};

// The values stand in the order of SlotCounts. A job outside the three named ones takes its skill
// and ability slots from its rank and has 3 individualities.
SlotCounts slotCountsOf(const Job& job) {
    switch (job.id) {
        case JobHolder::IMPERSONATOR.id: return {24, 16, 5};
        case JobHolder::HERO.id: return {15, 12, 4};
        case JobHolder::KENJA.id: return {18, 10, 4};
        default: return {JobRankHolder::getMaxSkill(job.jobRank), JobRankHolder::getMaxAbility(job.jobRank), 3};
    }
}

template <class Kind>
const Kind* skillOf(const Candidate& candidate) {
    // A null skill stays null through the cast, and a skill of another kind becomes null, so
    // callers have one case to test.
    return dynamic_cast<const Kind*>($master().getSkillById(candidate.data));
}

// The first match in list order wins. With value 12, a candidate of rare 3 qualifies and one of
// rare 5 does not.
template <class Kind>
const Kind* taughtAtLevel(const std::vector<Candidate>& candidates, int value, int level) {
    for (const Candidate& candidate : candidates) {
        if (candidate.qualifiesFor(value) && candidate.level == level) return skillOf<Kind>(candidate);
    }
    return nullptr;
}

template <class Kind, class Learned>
std::vector<Learned> taughtAtBirth(const std::vector<Candidate>& candidates, int value, int level,
                                   const std::vector<Learned>& owned, int limit) {
    std::vector<Learned> chosen;
    // Read from the end, so later entries get the limited places first: with a limit of 2 and four
    // that fit, the last two are taken, the last one in front.
    for (const Candidate& candidate : candidates | std::views::reverse) {
        if (std::ssize(chosen) == limit) break;
        if (!candidate.qualifiesFor(value) || candidate.level > level) continue;
        // Tested before a place is used, so a skill that the creature already owns does not cost
        // it one.
        if (std::ranges::find(owned, candidate.data, &Learned::skillId) != owned.end()) continue;
        // A candidate without a usable skill leaves its place to an earlier one.
        if (const Kind* skill = skillOf<Kind>(candidate)) chosen.emplace_back(skill);
    }
    return chosen;
}

}  // namespace

std::string Job::displayJobNumber() const {
    return StringUtil::zeroPadding(displayJobId, 2);
}

int Job::maxSkillNum() const {
    return slotCountsOf(*this).skills;
}

int Job::maxAbilityNum() const {
    return slotCountsOf(*this).abilities;
}

int Job::maxIndivialityNum() const {
    return slotCountsOf(*this).individualities;
}

int Job::jobRankIndexForSort() const {
    return JobRankHolder::getIndexForSort(jobRank);
}

BattlerParameters Job::computeParameters(int level) const {
    BattlerParameters parameters;
    parameters.maxHp = hpGrowth.compute(level);
    parameters.maxSp = spGrowth.compute(level);
    parameters.physicalAttack = attackGrowth.compute(level);
    parameters.physicalDefense = defenseGrowth.compute(level);
    parameters.magicalAttack = magicalAttackGrowth.compute(level);
    parameters.magicalDefense = magicalDefenseGrowth.compute(level);
    parameters.speed = speedGrowth.compute(level);
    parameters.hit = hitGrowth.compute(level);
    parameters.avoid = avoidGrowth.compute(level);
    return parameters;
}

const SkillUse* Job::getLearnSkill(int value, int level) const {
    return taughtAtLevel<SkillUse>(useSkillCandidates, value, level);
}

const SkillAbility* Job::getLearnAbility(int value, int level) const {
    return taughtAtLevel<SkillAbility>(abilityCandidates, value, level);
}

std::vector<LearnedSkillUse> Job::choiceUseSkillsWhenCreate(int value, int level,
                                                            const std::vector<LearnedSkillUse>& owned) const {
    return taughtAtBirth<SkillUse>(useSkillCandidates, value, level, owned, MaxValues::MAX_SKILL_WHEN_CREATE);
}

std::vector<LearnedAbility> Job::choiceAbilityWhenCreate(int value, int level,
                                                         const std::vector<LearnedAbility>& owned) const {
    return taughtAtBirth<SkillAbility>(abilityCandidates, value, level, owned, MaxValues::MAX_ABILITY_WHEN_CREATE);
}

// The condition is the reverse of the one at birth: a candidate of exactly this level is no longer
// ahead.
std::vector<Candidate> Job::getLearnFutureSkillCandidates(int value, int level) const {
    const auto isAhead = [&](const Candidate& candidate) {
        return candidate.qualifiesFor(value) && candidate.level > level;
    };
    std::vector<Candidate> ahead;
    std::ranges::copy_if(useSkillCandidates, std::back_inserter(ahead), isAhead);
    std::ranges::copy_if(abilityCandidates, std::back_inserter(ahead), isAhead);
    return ahead;
}

// Numbers wrap round the list: with 3 lines, number 7 picks index 1. The empty case must be caught
// first, as the remainder by 0 is undefined.
std::string Job::choiceSerifu(int number) const {
    return serifu.empty() ? "" : serifu[number % serifu.size()];
}

}  // namespace game
