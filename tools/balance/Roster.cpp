/*
 * Keeps a simulated player's roster going between stages. prepareParty evolves at most one member,
 * opens every ball, fills the party up to the wanted size and last spends the seeds. Each newborn
 * passes through takeIn, which may seat it in the party, and whoever is left without a seat goes
 * on to fuseOrSell. worthInSlot is the one measure by which seats are given, and dearest picks
 * what is kept whenever skills or abilities have to be chosen.
 */
#include <algorithm>

#include "balance/Player.h"
#include "game/model/behavior/Skill.h"
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/flag/FlagId.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/party/BattlerRole.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"

namespace balance {

using namespace game;

namespace {

constexpr int FAIRY_FOREST_OPENS_AFTER = 42;
/// From this level on, gold is saved for the evolutions.
constexpr int THRIFT_LEVEL = 40;
/// A newcomer has to be this much better to take a trained member's place.
constexpr double WORTH_A_CHANGE = 1.15;
constexpr int HEALER_SLOT = 1;

std::string randomName() {
    static const std::vector<std::string> SYLLABLES = {"あ", "い", "う", "お", "か", "き", "く", "こ", "さ", "し",
                                                       "す", "た", "ち", "と", "な", "の", "は", "ひ", "ま", "み",
                                                       "も", "や", "ゆ", "ら", "り", "る", "ろ", "わ", "ん", "ご"};
    std::string name;
    for (int length = RandomUtil::generateInt(3, 5); length > 0; --length) name += RandomUtil::pick(SYLLABLES);
    return name;
}

/// The party wants a fighter, a healer and anybody strong, all of whom can evolve one day.
double worthInSlot(const Member& member, int slot, int aimLevel) {
    // A worth of 0 never beats the bar in takeIn, not even the 0 of an empty slot, so such a
    // member gets no seat.
    if (member.isMaterialJob() || member.isLocked()) return 0;
    const Job& job = *member.job;
    // Power is foreseen at the aim level, or at the member's limit if that is lower. With a base
    // of 100, 5 per level, a limit of 30 and an aim of 40 it is 100 + 5 * 30 = 250. Each halving
    // below multiplies with the others: a dead-end job that is also in the wrong slot is left with
    // 62.5.
    double worth = job.battlePowerBase + job.addBattlePowerPerLevel * std::min(aimLevel, member.maxLevel());
    const auto takesJob = [&](const Evolution* recipe) { return recipe->hasBaseJob(&job); };
    if (job.levelLimit < 99 && std::ranges::none_of(EvolutionHolder::getAvailableEvolutions(), takesJob)) worth /= 2;
    // Holds both ways: a healer loses half outside the healer's slot, and anybody else loses half
    // in it.
    if ((job.role == BattlerRole::HEALER) != (slot == HEALER_SLOT)) worth /= 2;
    if (slot == 0 && job.role == BattlerRole::SHOOTER) worth /= 2;
    return worth;
}

GattaiSkillResults dearest(GattaiSkillResults entries, int slots) {
    // Highest price first. The sort is stable, so entries of equal price keep the order they came
    // in.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const GattaiSkillResultPtr& entry) { return entry->afterLearnedSkill.skill->price; });
    if (std::ssize(entries) > slots) entries.resize(slots);
    return entries;
}

/// The materials are made on the spot: a name always gives the same job, so each costs a player no more than a ball.
bool evolveIfAble(const MemberPtr& member) {
    UserData& record = UserData::current();
    // Evolution waits for the level limit and for the cleared stage that opens it.
    if (!member->isMaxLevel() || !record.isClearedStage(FAIRY_FOREST_OPENS_AFTER)) return false;
    for (const Evolution* recipe : EvolutionHolder::getAvailableEvolutions()) {
        // The first recipe that fits the job and the purse decides. The function returns its
        // result either way and tries no second one.
        if (!recipe->hasBaseJob(member->job) || recipe->needMoney > record.money()) continue;
        MemberList materials;
        for (size_t kind = 0; kind < recipe->materialJobs.size(); ++kind) {
            for (int made = 0; made < recipe->materialNums[kind]; ++made) {
                materials.push_back(
                    DiagnoseService::current().debugCreate(randomName(), recipe->materialJobs[kind], 1));
                // Materials join the record before the evolution is tried with them.
                record.addMember(materials.back(), true, true);
            }
        }
        // The trial tells which skills and abilities there are to choose from. The real call then
        // gets the dearest, cut to what the new job can hold.
        const EvolutionResult trial = $userData().testEvolve(recipe, member, materials);
        const EvolutionResult evolved =
            $userData().evolve(recipe, member, materials, dearest(trial.skills, recipe->job->maxSkillNum()),
                               dearest(trial.abilities, recipe->job->maxAbilityNum()));
        return evolved.isSuccess();
    }
    return false;
}

/// Gives whoever is left over: the newcomer, the member that it replaces, or nobody.
MemberPtr takeIn(MemberPtr newcomer, int aimLevel) {
    UserData& record = UserData::current();
    // A displaced holder becomes the newcomer for the slots after its own, never for earlier ones.
    // Someone pushed out of slot 0 may thus still take slot 1 or 2. Landing in an empty slot
    // leaves nobody over and ends the loop.
    for (int slot = 0; newcomer && slot < record.partyMemberLimit(); ++slot) {
        const MemberPtr holder = record.getMember(record.partyMemberIds.at(slot));
        const double bar = holder ? WORTH_A_CHANGE * worthInSlot(*holder, slot, aimLevel) : 0;
        // A holder worth 200 sets the bar at about 230: a newcomer worth 220 moves on to the next
        // slot, one worth 240 takes this one.
        if (worthInSlot(*newcomer, slot, aimLevel) <= bar) continue;
        record.setPartyMemberId(newcomer->memberId, slot);
        newcomer = holder;
    }
    return newcomer;
}

void fuseOrSell(const MemberPtr& spare) {
    for (const MemberPtr& member : UserData::current().partyMembers()) {
        // A member that still has an evolution to pay for is not fused merely to learn something.
        const bool saves = member->level >= THRIFT_LEVEL && member->maxLevel() < 99;
        const bool teaches = !saves && $userData().enableLearnAtStrengthen(*member, *spare);
        // With nothing to teach, a spare is used only for experience: the member must be below its
        // limit, and the spare must have at least as much experience as the member. Otherwise the
        // next member is considered, and a spare that nobody takes is sold after the loop.
        if (!teaches && (member->isMaxLevel() || spare->sumExp < member->sumExp)) continue;
        const StrengthenResult trial = $userData().testStrengthen(member, {spare});
        const StrengthenResult fused =
            $userData().strengthen(member, {spare}, dearest(trial.skills, member->maxSkillNum()),
                                   dearest(trial.abilities, member->maxAbilityNum()));
        if (fused.isSuccess()) return;
    }
    $userData().sellMember({spare});
}

void feedSeeds(const MemberPtr& member) {
    // Goes over a copy, so that the member's own list may change while seeds are used.
    for (const auto known = member->skillUses; const LearnedSkillUse& learned : known) {
        const int seedId = ItemInfoSeed::getSeedItemId(learned.skillId());
        if (const int count = UserData::current().getItemNum(seedId); count > 0)
            $userData().addSkillExp(seedId, member, count);
    }
}

}  // namespace

MemberPtr makeMember(const Job* job, int level) {
    const MemberPtr member =
        DiagnoseService::current().debugCreate(randomName(), job, std::min(level, job->levelLimit));
    UserData::current().addMember(member, true, true);
    return member;
}

void prepareParty(int partySize, int aimLevel) {
    UserData& record = UserData::current();
    record.gflags.set(FlagId::OPENING_HERO_IS_DEAD);
    if (partySize >= 2) record.gflags.set(FlagId::UNLOCK_SURBAN);
    if (partySize >= 3) record.gflags.set(FlagId::UNLOCK_CHLOE);

    const auto giveBirth = [&](int ballId) {
        const MemberPtr born = DiagnoseService::current().diagnose(ballId, randomName());
        record.addMember(born, false, true);
        if (const MemberPtr spare = takeIn(born, aimLevel)) fuseOrSell(spare);
    };
    // One at a time, since it starts again at level 1.
    for (const MemberPtr& member : record.partyMembers()) {
        if (evolveIfAble(member)) break;
    }
    for (int ballId = 0; ballId < CrystalBall::totalNum; ++ballId) {
        while (record.getItemNum(CrystalBall::getItemId(ballId)) > 0) giveBirth(ballId);
    }
    // The story gives each new member a body.
    while (std::ssize(record.partyMembers()) < partySize) {
        record.addItem(CrystalBall::getItemId(0), 1);
        giveBirth(0);
    }
    for (const MemberPtr& member : record.partyMembers()) feedSeeds(member);
}

}  // namespace balance
