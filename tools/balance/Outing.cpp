/*
 * Takes the live party through a stage's fights in order, heals it by magic in between, and
 * reports how far it came. fightThrough opens the stage and leaves it open, so each function that
 * calls it has to close it with winStage or loseStage. rehearse goes through tryOut and only lends
 * the members other levels for that time.
 */
#include <algorithm>

#include "balance/Player.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"
#include "game/service/battle/BattleSimulation.h"

namespace balance {

using namespace game;

namespace {

constexpr double HEAL_BELOW = 0.65;

/// With the spell that gives the most for its cost. False when nobody can.
bool castHeal(const MemberList& party, Member& patient) {
    const int maxHp = patient.parameter().maxHp;
    MemberPtr healer;
    int amount = 0;
    int cost = 1;
    for (const MemberPtr& member : party) {
        for (const SkillUse* skill : member->getSkillsByBehaviorType(BehaviorType::HEAL)) {
            const auto* spell = dynamic_cast<const SkillMagic*>(skill);
            if (!spell) continue;
            // At least 1, so each cast uses up sp and the healing loop in fightThrough comes to an
            // end.
            const int itsCost = std::max(BattleLogic::getConsumeMp(*spell, *member), 1);
            const int itsAmount = std::min(member->getMainValue(spell), maxHp - patient.hp);
            // Compares amount per cost by cross-multiplying, without a division. With 30 HP for 10
            // found, a spell of 50 HP for 20 gives 50 * 10 = 500 against 30 * 20 = 600 and is
            // passed over. The amount is capped at the HP missing, so a full patient finds no
            // healer.
            if (itsCost > member->sp || itsAmount * cost <= amount * itsCost) continue;
            std::tie(healer, amount, cost) = std::tie(member, itsAmount, itsCost);
        }
    }
    if (!healer) return false;
    healer->sp -= cost;
    patient.hp += amount;
    return true;
}

/// Leaves the stage in play.
Outing fightThrough(const Course& course, bool givesRewards) {
    $userData().startStage(&course.stage);
    MemberList party = UserData::current().partyMembers();
    // A limit of 0 means no limit. Only this copy of the list is cut, from its end.
    if (const int limit = course.stage.limitMemberNum; limit > 0 && limit < std::ssize(party)) party.resize(limit);

    Outing outing;
    for (const Fight& fight : course.fights) {
        if (fight.healsFirst) $userData().healAll();
        for (const MemberPtr& member : party) {
            while (!course.stage.restrictHeal && member->hp < HEAL_BELOW * member->parameter().maxHp &&
                   castHeal(party, *member)) {
            }
        }
        const SimulatedBattle battle =
            simulateBattle(party, fight.enemies, {.hpCorrection = fight.hpCorrection, .givesRewards = givesRewards});
        ++outing.battles;
        outing.turns += battle.turns;
        // The lost battle is already counted, so `battles - 1` is its index in `course.fights`.
        if (battle.outcome != SimulatedBattle::Outcome::WON) return outing;
    }
    outing.isWon = true;
    return outing;
}

void setLevel(Member& member, int level) {
    member.level = level;
    member.nakedParameters = member.job->computeParameters(level);
    member.refreshParameters();
}

}  // namespace

Outing play(const Course& course) {
    const Outing outing = fightThrough(course, true);
    if (!outing.isWon) {
        $userData().loseStage();
    } else if ($userData().winStage().clearCount == 1) {
        UserData::current().addMoney(course.gold);
        for (const auto& [itemId, count] : course.loot) UserData::current().addItem(itemId, count);
    }
    return outing;
}

Outing rehearse(const Course& course, int level) {
    std::vector<std::pair<MemberPtr, int>> realLevels;
    for (const MemberPtr& member : UserData::current().partyMembers()) {
        realLevels.emplace_back(member, member->level);
        // Clamped per member: a request for 50 gives 30 to a member whose limit is 30, and 0
        // becomes 1.
        setLevel(*member, std::clamp(level, 1, member->maxLevel()));
    }
    const Outing outing = tryOut(course);
    for (const auto& [member, realLevel] : realLevels) setLevel(*member, realLevel);
    return outing;
}

Outing tryOut(const Course& course) {
    const Outing outing = fightThrough(course, false);
    $userData().loseStage();
    return outing;
}

Outing tryOutGrowing(const Course& course) {
    const Outing outing = fightThrough(course, true);
    $userData().loseStage();
    return outing;
}

}  // namespace balance
