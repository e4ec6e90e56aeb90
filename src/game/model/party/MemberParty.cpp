/*
 * Fills the turn's two supporter slots and lets the battle AI choose actions on the player's side.
 * Both prepareForSelectAction and selectActionWithAuto end in callSupporters, which leaves a slot
 * alone once it holds somebody. A supporter is first enlisted with Party, whose destructor clears
 * the actions of the enlisted, and then gets an action at once. Supporters enter neither
 * `battlers` nor `_members`, so end() has to clear their states separately.
 */
#include "game/model/party/MemberParty.h"

#include <ranges>

#include "game/model/action/BattleAi.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/model/town/TownHelper.h"
#include "game/service/BattleService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

constexpr int TOWN_SUPPORTER_CHANCE = 30;
// The residents hit harder once a samurai has come to train them.
constexpr double TRAINED_RESIDENT_DAMAGE = 1.3;

/// A member who has nothing to choose from falls back on the plain attack.
void chooseActionFor(const MemberPtr& member, const Tactics* tactics) {
    if (ActionPtr action = BattleAi::choiceAction(member, tactics)) {
        member->currentAction = std::move(action);
    } else {
        member->prepareAction();
    }
}

// Without a stage state only the player's own setting counts; with one, both must agree. This
// governs the ordinary supporter alone, not the special one.
bool supportersAllowed() {
    const StageState* stage = Progress::stageState();
    return UserData::current().enableSupporter() && !(stage && stage->disableSupporter());
}

}  // namespace

// The same people are held twice: `_members` keeps them as members, and append puts them into the
// `battlers` that Party's queries go through.
MemberParty::MemberParty(MemberList members) : _members(std::move(members)) {
    for (const MemberPtr& member : _members) append(member);
    refreshParameters();
}

void MemberParty::initializeBeforeBattle() {
    Party::initializeBeforeBattle();
    if (!$battle().maouEventBattle) return;
    // The first member faces the demon king alone until the story frees the others.
    for (const MemberPtr& member : _members | std::views::drop(1))
        member->addState(StateInfoHolder::UPSET, INT32_LARGEST);
}

void MemberParty::prepareForSelectAction() {
    Party::prepareForSelectAction();
    callSupporters();
}

// Members who cannot act are skipped and keep whatever action they had. This does not go through
// prepareForSelectAction, so each member's turn is started here before the AI chooses.
void MemberParty::selectActionWithAuto() {
    for (const MemberPtr& member : _members) {
        if (!member->isActive()) continue;
        member->initializeBeforeStartTurn();
        chooseActionFor(member, member->myTactics());
    }
    callSupporters();
}

void MemberParty::end() {
    for (const MemberPtr& member : _members) {
        if (member->isDead()) member->reviveWhenBattleEnd();
        member->removeAllState();
    }
    // The supporter changes from turn to turn, so the record's whole list is cleared, not just
    // whoever stands in `supporter` now.
    for (const MemberPtr& member : UserData::current().supporterMembers()) member->removeAllState();
    if (specialSupporter) specialSupporter->removeAllState();
}

// May run more than once in a turn: a supporter already called stays, while a slot still null gets
// another try.
void MemberParty::callSupporters() {
    if (!supporter && supportersAllowed()) callSupporter();
    if (specialSupporter) return;
    if ($battle().enableHeroSuperMyoruneSkill) callPastMember();
    if (SituationUtil::enableRudeSupporter() && RandomUtil::generateInt(0, 100) <= TOWN_SUPPORTER_CHANCE)
        callTownResident();
}

void MemberParty::callSupporter() {
    supporter = UserData::current().getNextSupporter();
    if (!supporter) return;
    enlist(supporter);
    chooseActionFor(supporter, supporter->myTactics());
}

void MemberParty::callPastMember() {
    specialSupporter = MemberUtil::createPastMemberAtRandom();
    if (!specialSupporter) return;
    enlist(specialSupporter);
    chooseActionFor(specialSupporter, Tactics::FULLPOWER);
}

// The resident's parameters are refreshed before the AI looks at them. The training factor sits on
// the chosen action, not on the resident, so it must be set after chooseActionFor; choosing again
// would lose it.
void MemberParty::callTownResident() {
    specialSupporter = TownHelper::choiceHitogataInTown();
    if (!specialSupporter) return;
    enlist(specialSupporter);
    specialSupporter->refreshParameters();
    specialSupporter->isSpecialSupporter = true;
    specialSupporter->fromRude = true;
    chooseActionFor(specialSupporter, Tactics::FULLPOWER);
    if (Progress::isOn(FlagId::DONE_GIVE_SAMURAI_TO_RUDE))
        specialSupporter->currentAction->damageCorrect = TRAINED_RESIDENT_DAMAGE;
}

}  // namespace game
