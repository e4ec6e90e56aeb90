/*
 * Evolves members into another job by using up materials, and reincarnates them by using up a
 * crystal ball. Both have a dry and a real variant that share one path: the outcome is built in
 * full, problems are noted as a status, and the player's record is changed only if goesAhead()
 * agrees. The steps of an evolution depend on each other: skills are inherited first, the new
 * member is made from them, and materials are checked last.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/evolution/Evolution.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/util/Lists.h"
#include "game/service/roster/Run.h"
#include "game/service/roster/SkillMerge.h"

namespace game {

namespace {

// Earned once for each job, since the picture book entry is marked along with it.
constexpr int FIRST_EVOLUTION_EXP = 1300;

/// The same creature at level 1 of another job, in full health.
MemberPtr rebornAs(const Member& old, const Job* job, std::vector<LearnedSkillUse> skillUses,
                   std::vector<LearnedAbility> abilities) {
    // Name, lines, personality, equipment and individualities carry over; the rest is as
    // Member::create() makes it for level 1. The parameters are refreshed once equipment and
    // abilities are in place, and healing follows, so that full health is measured by the new
    // values.
    const MemberPtr member = Member::create(old.displayName, job, 1);
    member->serifu = old.serifu;
    member->personality = old.personality;
    member->equipments = old.equipments;
    member->individualities = old.individualities;
    member->skillUses = std::move(skillUses);
    member->abilities = std::move(abilities);
    member->refreshParameters();
    member->healAll();
    return member;
}

/// Runs before any materials are picked, so only those that the caller gave can teach.
void inheritSkills(const EvolutionResult& result, auto list, const auto& granted, const UserDataService::Kept& kept) {
    if (!list.begin(*result.base, kept)) return;
    // The recipe's own skills come before those of the materials. A skill that already has a
    // result is skipped, so it is not listed twice.
    for (const Skill* skill : granted) {
        if (!result.getSkillResult(skill)) list.addNew(LearnedSkill(skill));
    }
    // Without this ability on the base, materials teach nothing.
    if (!result.base->getAbilityOther(AbilityOtherType::EVOLUTION_SKILL_LEARN)) return;
    for (const MemberPtr& material : result.materials) {
        for (const LearnedSkill& offered : list.skillsOf(*material)) {
            // For an ability the material it comes from is passed along; for an active skill it is
            // null.
            if (!result.getSkillResult(offered.skill)) list.addNew(offered, offered.isAbility() ? material : nullptr);
        }
    }
}

// Needs both inheritance passes done, as the skills and abilities of the new member are taken from
// the result. Knowledge is the union of the base's and the recipe's.
MemberPtr createEvolvedMember(const EvolutionResult& result) {
    const Member& base = *result.base;
    const Job* job = result.evolution->job;
    const MemberPtr member = rebornAs(base, job, result.createSkillUses(), result.createAbilities());
    member->isEvolution = true;
    member->ballId = base.ballId;
    appendMissing(member->knowledge, base.knowledge);
    appendMissing(member->knowledge, result.evolution->knowledge);

    // A line from the old job's stock is swapped for one of the new job's, while any other line is
    // kept. A job without lines gives an empty one, because a random pick needs something to pick
    // from.
    const bool hasStockLine = contains(base.job->serifu, base.serifu);
    if (hasStockLine) member->serifu = job->serifu.empty() ? "" : RandomUtil::pick(job->serifu);
    return member;
}

// Gathers every idle member of the wanted jobs, not just as many as needed, so checkMaterials()
// may still find too many. Working members, the party, supporters, the base itself, favourites and
// locked members are left out.
MemberList findIdleMaterials(const Evolution& recipe, const MemberPtr& base) {
    MemberList busy = MemberUtil::getWorkingMembers();
    appendMissing(busy, UserData::current().partyMembers());
    appendMissing(busy, UserData::current().supporterMembers());
    busy.push_back(base);

    MemberList materials;
    for (const Job* job : recipe.materialJobs) appendMissing(materials, $userData().getMembersByJod(job, busy, true));
    std::erase_if(materials, [](const MemberPtr& member) { return member->isLockedMember(); });
    return materials;
}

// Job and number of a requirement share an index in two lists. If 2 are needed, 1 is a shortage, 2
// are settled, and 3 go to the candidates from which the player can choose.
void checkMaterials(EvolutionResult& result) {
    const Evolution& recipe = *result.evolution;
    result.hasEnoughMaterals = true;
    for (size_t index = 0; index < recipe.materialJobs.size(); ++index) {
        const auto hasJob = [&](const MemberPtr& material) { return material->job == recipe.materialJobs[index]; };
        const MemberList ofJob = filtered(result.materials, hasJob);
        const int count = result.hasJobNum.emplace_back(ofJob.size());
        if (count < recipe.materialNums[index]) {
            // Replaces any status set so far, while a surplus is noted only if there is none yet.
            // A shortage in one job thus outranks a surplus in another.
            result.status = GattaiResultStatus::SHORT_OF_MATERIAL;
            result.hasEnoughMaterals = false;
        } else if (count > recipe.materialNums[index]) {
            if (!result.status) result.status = GattaiResultStatus::OVER_MATERIAL;
            result.overMaterialsCandidate.push_back(ofJob);
        } else {
            result.justFoundMaterials.push_back(ofJob);
        }
    }
    // These two come last and overwrite the rest, so a missing member outranks every other
    // problem.
    if (result.containsNoNeedMaterial()) result.status = GattaiResultStatus::CONTAINS_NO_NEED_MATERIAL;
    if (result.containsMissingMember()) result.status = GattaiResultStatus::MISSING_MEMBER;
}

/// True when this evolution unlocks the hero and the sage.
bool enterEvolutionInPictureBook(const Job* job) {
    UserData& record = UserData::current();
    // Enters the job in the picture book in any case. If it was evolved into before, there is
    // neither experience nor an unlock.
    if (record.addJobZukan(job).doneEvolution) return false;
    record.addExp(FIRST_EVOLUTION_EXP, fmt::format("新しいジョブに進化(経験値+{})", FIRST_EVOLUTION_EXP));
    record.getZukanItem(job).doneEvolution = true;

    if (Progress::isOn(FlagId::UNLOCK_HERO_AND_KENJA)) return false;
    if (JobHelper::getDoneNumHighClassEvolution() < JobHelper::NEED_JOB_NUM_UNLOCK_HERO) return false;
    record.gflags.set(FlagId::UNLOCK_HERO_AND_KENJA);
    return true;
}

void applyEvolution(EvolutionResult& result) {
    UserData& record = UserData::current();
    record.addMoney(-result.consumeMoney);
    record.replaceMember(result.base, result.evolutionMember);
    for (const MemberPtr& material : result.materials) record.removeMember(material);
    // Asked before the flag is set. The price was fixed earlier in runEvolve(), so finishing the
    // tutorial here does not make this evolution cost money.
    if (SituationUtil::nowTutorialEvolution()) {
        record.gflags.set(FlagId::COMPLETE_TUTORIAL_EVOLUTION);
        TutorialStatus::current().needAfterEvolutionExplain = true;
    }
    result.unlockHeroAndKenja = enterEvolutionInPictureBook(result.evolution->job);
    // Comes last, so that the save takes in the payment, the exchange of members and the flags.
    succeedAndSave(result);
}

EvolutionResult runEvolve(Run run, const Evolution* recipe, const MemberPtr& base,
                          const std::optional<MemberList>& materials, const UserDataService::Kept& skills,
                          const UserDataService::Kept& abilities) {
    // No list at all means that materials are to be found automatically; an empty list means that
    // the caller chose none.
    EvolutionResult result(recipe, base, materials.value_or(MemberList{}));
    inheritSkills(result, activeSkillsOf(result), recipe->skills, skills);
    inheritSkills(result, abilitiesOf(result), recipe->abilities, abilities);
    result.evolutionMember = createEvolvedMember(result);
    result.consumeMoney = SituationUtil::nowTutorialEvolution() ? 0 : recipe->needMoney;

    // Later checks overwrite earlier ones. Someone short of money and also of materials is told
    // about the materials, but a mere surplus of materials leaves the money problem standing.
    if (result.isShortOfMoney()) result.status = GattaiResultStatus::SHORT_OF_MONEY;
    if (result.isNotMaxLevel()) result.status = GattaiResultStatus::NOT_MAX_LEVEL;
    if (result.isOverSkillUseNum()) result.status = GattaiResultStatus::OVER_SKILL;
    if (result.isOverAbilityNum()) result.status = GattaiResultStatus::OVER_ABILITY;
    // Comes after the inheritance, so members picked here are used up without passing on skills.
    if (!materials) result.materials = findIdleMaterials(*recipe, base);
    checkMaterials(result);

    if (goesAhead(run, result)) applyEvolution(result);
    return result;
}

ReincarnateResult runReincarnate(Run run, const MemberPtr& member) {
    ReincarnateResult result;
    result.oldMember = member;
    result.oldJob = member->job;
    result.newJob = member->reincarnationJob();
    // Must return here, since the ball needed is derived from the rank of the new job.
    if (!result.newJob) {
        result.status = ReincarnateResultStatus::NO_REINCARNATE_JOB;
        return result;
    }

    UserData& record = UserData::current();
    const int ballItemId = CrystalBall::getItemId(result.newJob->ballRank);
    result.ballItemInfo = CrystalBall::getItemInfo(result.newJob->ballRank);
    // Built even if the ball is lacking or the run is dry, so the caller can show the outcome.
    // Skills and abilities pass over unchanged.
    result.newMember = rebornAs(*member, result.newJob, member->skillUses, member->abilities);
    if (record.getItemNum(ballItemId) <= 0) result.status = ReincarnateResultStatus::SHORT_OF_BALL;
    if (!goesAhead(run, result)) return result;

    // The ball is paid and the member exchanged before the save in succeedAndSave().
    record.addItem(ballItemId, -1);
    record.replaceMember(member, result.newMember);
    succeedAndSave(result);
    return result;
}

}  // namespace

EvolutionResult UserDataService::evolve(const Evolution* recipe, MemberPtr base, std::optional<MemberList> materials,
                                        Kept skills, Kept abilities) {
    return runEvolve(Run::REAL, recipe, base, materials, skills, abilities);
}

// Takes the same path as evolve(), so the preview applies the same checks as the real thing.
EvolutionResult UserDataService::testEvolve(const Evolution* recipe, MemberPtr base,
                                            std::optional<MemberList> materials, Kept skills, Kept abilities) {
    return runEvolve(Run::DRY, recipe, base, materials, skills, abilities);
}

// Jobs are compared by pointer, so pass the shared job object and not a copy. Favourites are left
// out only on request.
MemberList UserDataService::getMembersByJod(const Job* job, const MemberList& excluded, bool skipFavourites) const {
    return filtered(currentData().getAllMembersAsVector(excluded), [&](const MemberPtr& member) {
        return member->job == job && !(skipFavourites && member->getFavo());
    });
}

ReincarnateResult UserDataService::reincarnate(MemberPtr member) {
    return runReincarnate(Run::REAL, member);
}

ReincarnateResult UserDataService::testReincarnate(MemberPtr member) {
    return runReincarnate(Run::DRY, member);
}

}  // namespace game
