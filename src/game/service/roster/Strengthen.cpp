/*
 * Fuses material members into a base, which gains experience and may take over skills, abilities
 * and an individuality. runStrengthen works out the experience, the merged lists and the price,
 * then checks the status. A real run without a refusal goes on to applyStrengthen, which pays,
 * changes the base, removes the materials and saves; otherwise the level gains are only previewed.
 * A town base gains experience but skips the skill merge, the price and the individuality.
 */
#include "game/model/ability/SkillUtil.h"
#include "game/model/behavior/Skill.h"
#include "game/model/flag/Progress.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/town/HitogataSaveId.h"
#include "game/model/util/Lists.h"
#include "game/service/roster/Run.h"
#include "game/service/roster/SkillMerge.h"

namespace game {

namespace {

struct StrengthenPriceBand {
    int fromLevel;
    int goldPerLevel;
};

// Must stay in falling order, because the first band at or below the base's level is taken. The
// last one starts at 0 so that every ordinary level finds a band.
constexpr StrengthenPriceBand STRENGTHEN_PRICES[] = {
    {95, 1000}, {90, 850}, {85, 700}, {80, 600}, {75, 510}, {70, 430}, {65, 360}, {60, 300}, {55, 250},
    {50, 210},  {45, 170}, {40, 150}, {35, 120}, {30, 100}, {25, 70},  {20, 60},  {15, 40},  {0, 30},
};
constexpr int BEGINNER_PRICE = 10;
constexpr int LAST_BEGINNER_STAGE_ID = 5;

// Only six to ten materials earn a bonus; any other count, eleven included, gives 1.
double bulkBonus(size_t materialCount) {
    switch (materialCount) {
        case 6: return 1.03;
        case 7: return 1.05;
        case 8: return 1.1;
        case 9: return 1.15;
        case 10: return 1.2;
        default: return 1;
    }
}

// A material gives 30% of its own experience or 6% of the span of the base's current level,
// whichever is more. With 1000 experience and a span of 10000 that is 600, and 900 if the jobs
// match. The material's MATERIAL_EXP_UP ability counts only when the jobs differ, while the base's
// EXP_UP multiplies either result.
double expFromMaterial(const Member& base, const Member& material) {
    const int curve = base.job->expType;
    const double levelSpan = LevelupExp::getNextExp(base.level, curve) - LevelupExp::getCurrentExp(base.level, curve);
    double exp = std::max(material.sumExp * 0.3, levelSpan * 0.06);
    if (material.job == base.job) {
        exp *= 1.5;
    } else if (const LearnedAbility* nourishing = material.getAbilityOther(AbilityOtherType::MATERIAL_EXP_UP)) {
        exp *= nourishing->otherTypeValue();
    }
    const LearnedAbility* quickLearner = base.getAbilityOtherMaxValue(AbilityOtherType::EXP_UP);
    return quickLearner ? exp * quickLearner->otherTypeValue() : exp;
}

double strengthenExp(const Member& base, const MemberList& materials) {
    // Also keeps expFromMaterial from being asked for the level span of a base that can rise no
    // further.
    if (base.isMaxLevel()) return 0;
    double exp = 0;
    for (const MemberPtr& material : materials) exp += expFromMaterial(base, *material);
    exp *= bulkBonus(materials.size());
    if (!base.isTown() && UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_GATTAI_EXP)) exp *= 1.5;
    // Rounded once at the end, so fractions from single materials still add up.
    return roundHalfUp(exp);
}

// The first fusion costs a flat 10, since applyStrengthen then sets the flag. Until the beginner
// stage is cleared each material costs 10. After that the bands apply: level 42 with three
// materials is 42 * 150 * 3 = 18900.
int fullStrengthenPrice(int level, int materialCount) {
    if (!Progress::isOn(FlagId::DONE_EXPLAIN_STRENGTHEN)) return BEGINNER_PRICE;
    if (!Progress::hasCleared(LAST_BEGINNER_STAGE_ID)) return BEGINNER_PRICE * materialCount;
    for (const auto& [fromLevel, goldPerLevel] : STRENGTHEN_PRICES) {
        if (level >= fromLevel) return level * goldPerLevel * materialCount;
    }
    return 0;
}

// The three halvings stack, each dropping the fraction: 18900 becomes 9450, then 4725, then 2362.
int strengthenPrice(const Member& base, const MemberList& materials) {
    int price = fullStrengthenPrice(base.level, static_cast<int>(materials.size()));
    if (base.job == JobHolder::IMPERSONATOR) price /= 2;
    if (base.getAbilityOther(AbilityOtherType::STRENGTHEN_PRICE_DOWN)) price /= 2;
    if (base.isMaxLevel()) price /= 2;
    return price;
}

// The result is const here, yet its lists grow, because list holds references to them. If the
// player has chosen what to keep, begin copies that choice and nothing is taken from the
// materials.
void absorbSkills(const StrengthenResult& result, auto list, const UserDataService::Kept& kept) {
    const Member& base = *result.base;
    if (!list.begin(base, kept)) return;
    for (const MemberPtr& material : result.materials) {
        for (const LearnedSkill& offered : list.skillsOf(*material)) {
            if (const GattaiSkillResultPtr entry = result.getSkillResult(offered.skill)) {
                const bool canGrow = $userData().enableAddSkillExpAtStrenghten(base, offered.skill);
                // The offered skill's level is added as experience points, so a level 3 skill adds
                // 3.
                if (canGrow) entry->afterLearnedSkill.addExp(offered.level());
            } else if ($userData().enableLearnAtStrengthen(base, *material) &&
                       SkillUtil::isLearnableSkill(offered.skill)) {
                list.addNew(offered, material);
            }
        }
    }
}

// Only a job with a positive save id is noted in the history.
void settleInTown(const Member& member) {
    const int place = HitogataSaveId::getAssinableSaveId(member.job);
    if (place > 0) $userData().addHitogataSelectHistory(place, {member.displayName, member.job->refName, member.level});
}

// Gives at most one individuality per fusion, and none when the base is full. Only the first one
// of each material is considered, and each material offering something new gets its own draw of 4
// in 101, until one succeeds.
std::optional<LearnedAbility> checkAndLearnIndividuality(Member& base, const MemberList& materials) {
    constexpr int AWAKENING_DRAWS = 4;  // of the 101 from 0 to 100
    if (std::ssize(base.individualities) >= base.maxIndivialityNum()) return std::nullopt;
    for (const MemberPtr& material : materials) {
        if (material->individualities.empty()) continue;
        const LearnedAbility offered = material->individualities.front();
        if (base.hasSkill(offered.skill) || RandomUtil::generateInt(0, 100) >= AWAKENING_DRAWS) continue;
        base.individualities.push_back(offered);
        base.refreshParameters();
        return offered;
    }
    return std::nullopt;
}

void applyStrengthen(StrengthenResult& result) {
    UserData& record = UserData::current();
    Member& base = *result.base;
    record.addMoney(-result.consumeMoney);
    result.levelupResults = $userData().addExp(result.base, result.addExp);
    base.skillUses = result.createSkillUses();
    base.abilities = result.createAbilities();
    base.refreshParameters();

    for (const MemberPtr& material : result.materials) {
        record.removeMember(material);
        if (base.isTown()) settleInTown(*material);
    }
    record.gflags.set(FlagId::DONE_EXPLAIN_STRENGTHEN);
    // The materials have left the roster, but the result still holds them. This comes before the
    // save so that a new individuality is stored with it.
    if (!base.isTown()) result.learnedIndividuality = checkAndLearnIndividuality(base, result.materials);
    succeedAndSave(result);
}

StrengthenResult runStrengthen(Run run, const MemberPtr& base, const MemberList& materials,
                               const UserDataService::Kept& skills, const UserDataService::Kept& abilities) {
    StrengthenResult result(base, materials);
    result.matometeBonus = bulkBonus(materials.size());
    result.addExp = strengthenExp(*base, materials);
    if (!base->isTown()) {
        absorbSkills(result, activeSkillsOf(result), skills);
        absorbSkills(result, abilitiesOf(result), abilities);
        result.consumeMoney = strengthenPrice(*base, materials);
    }

    // These checks read the merged lists and the price, so they must follow the merge. The last
    // match wins, which puts an empty material list above all else.
    if (result.isOverSkillUseNum()) result.status = GattaiResultStatus::OVER_SKILL;
    if (result.isOverAbilityNum()) result.status = GattaiResultStatus::OVER_ABILITY;
    if (result.isShortOfMoney()) result.status = GattaiResultStatus::SHORT_OF_MONEY;
    if (result.containsMissingMember()) result.status = GattaiResultStatus::MISSING_MEMBER;
    if (materials.empty()) result.status = GattaiResultStatus::NO_MATERIAL;

    if (goesAhead(run, result)) {
        applyStrengthen(result);
    } else {
        // Refused runs get the level preview too. SUCCESS on a dry run means that the fusion would
        // go through, while a refusal keeps its own status.
        result.levelupResults = $userData().testAddExp(base, result.addExp);
        if (!result.status) result.status = GattaiResultStatus::SUCCESS;
    }
    return result;
}

}  // namespace

StrengthenResult UserDataService::strengthen(MemberPtr base, MemberList materials, Kept skills, Kept abilities) {
    return runStrengthen(Run::REAL, base, materials, skills, abilities);
}

StrengthenResult UserDataService::testStrengthen(MemberPtr base, MemberList materials, Kept skills, Kept abilities) {
    return runStrengthen(Run::DRY, base, materials, skills, abilities);
}

// Any one of four things is enough: the same job, an IMPERSONATOR base, a material with the
// SKILL_LEARN_MATERIAL ability, or a base whose knowledge includes the material's job.
bool UserDataService::enableLearnAtStrengthen(const Member& base, const Member& material) const {
    return material.job == base.job || base.job == JobHolder::IMPERSONATOR ||
           material.getAbilityOther(AbilityOtherType::SKILL_LEARN_MATERIAL) ||
           contains(base.knowledge, material.job->id);
}

bool UserDataService::enableAddSkillExpAtStrenghten(const Member& base, const Skill* skill) const {
    const LearnedSkill* learned = base.getLearnedSkill(skill);
    // A skill the base has not learned counts as level 1, so it can grow unless its maximum is 1.
    return (learned ? learned->level() : 1) < skill->getMaxLevel();
}

}  // namespace game
