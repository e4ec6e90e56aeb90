/*
 * Sets up a battle and clears it away, orders the battlers of a turn, runs their actions, and
 * tells who has fallen and which side has won. initializeBattle() comes first, since the calls
 * that read the parties do not check them for null. Delayed actions wait in delayActions, are
 * counted down by sortAliveBattlersBySpeed(), and take their place in the turn through their
 * casters.
 */
#include "game/service/BattleService.h"

#include <algorithm>

#include "game/model/action/ActionProcessor.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/companion/Pekeron.h"
#include "game/model/companion/PirukeSkill.h"
#include "game/model/companion/PirukeSkillHolder.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/flag/Progress.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/service/MasterService.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

constexpr int NATURAL_THUNDER_SKILL_ID = 10043;
constexpr std::size_t MAX_FRONT_ENEMIES = 256;

/// Its effective parameters stay 0, so its thunder falls last in the turn.
BattlerPtr makeThunderCaster(const Member& model, bool onMemberSide) {
    auto caster = std::make_shared<Battler>();
    caster->nakedParameters = model.nakedParameters;
    caster->nakedTolerance = model.nakedTolerance;
    caster->hp = model.nakedParameters.maxHp;
    caster->sp = model.nakedParameters.maxSp;
    caster->isMemberSide = onMemberSide;
    caster->isEnemySide = !onMemberSide;
    return caster;
}

// The battler must have a current action. Guarding and avoiding come before everything else;
// otherwise speed varies between 75 and 125 percent and is then scaled by the skill. Speed 80 with
// a roll of 110 gives 88, and a skill with correctSpeed 1.5 makes it 132.
int rollSpeed(const Battler& battler) {
    const Action& action = *battler.currentAction;
    if (action.isGuard() || action.isAvoid()) return INT32_LARGEST;
    const int speed = toInt32(static_cast<double>(battler.parameter().speed) * RandomUtil::generateInt(75, 125) / 100);
    const SkillUse* skill = action.behaviorAsSkillUse();
    return skill ? toInt32(speed * skill->correctSpeed) : speed;
}

// Reports each fall once: the exchange sets the flag, so a battler already marked is passed over
// by later calls. The flag of a battler with hp left is not touched, because the hp test comes
// first.
BattlerList markTheFallen(const Party& party) {
    BattlerList fallen;
    for (const BattlerPtr& battler : party.battlers)
        if (battler->hp <= 0 && !std::exchange(battler->isCertainlyDead, true)) fallen.push_back(battler);
    return fallen;
}

}  // namespace

BattleService::~BattleService() {
    releaseDelayedCasters();
}

void BattleService::initializeBattle(std::shared_ptr<MemberParty> members, std::shared_ptr<EnemyParty> enemies,
                                     bool naturalThunder) {
    // Casters left from an earlier battle must not act in this one.
    releaseDelayedCasters();
    memberParty = std::move(members);
    enemyParty = std::move(enemies);
    pekeron = std::make_shared<Pekeron>();
    turn = lastUseItemTurn = 0;
    moneyBoostRate = expBoostRate = dropBoostRate = 1;
    existRainCloud = loseKidsDetath = false;
    if (enemyParty->contains(Enemy::ID_EVENT_MAOU)) {
        maouEventBattle = disablePirukeSkill = true;
        UserData::current().setPirukeSkillPoint(0);
    }
    // Both casters copy the first member, the one on the enemy side too, so with natural thunder
    // the party needs at least one member.
    naturalThunderMember = naturalThunder ? makeThunderCaster(*memberParty->members().at(0), true) : nullptr;
    naturalThunderEnemy = naturalThunder ? makeThunderCaster(*memberParty->members().at(0), false) : nullptr;
    memberParty->initializeBeforeBattle();
    enemyParty->initializeBeforeBattle();
}

void BattleService::endBattle() {
    if (memberParty) memberParty->end();
    releaseDelayedCasters();
    memberParty = nullptr;
    enemyParty = nullptr;
    currentBattler = nullptr;
    // Without this function canAddEnemies() refuses, so no friend can be called once the battle is
    // over.
    hasRoomFor = nullptr;
    // However the final battle has ended, its rules must not carry over into the next one.
    enableHeroSuperMyoruneSkill = maouEventBattle = specialPirukeSkill = false;
    disablePirukeSkill = disableEscape = disableUseItem = false;
    // Listeners belong to one battle and would otherwise be called in the next. winBattle()
    // dispatches sigWin and reads the parties, so it has to run before this.
    [](auto&... signal) { (signal.removeAll(), ...); }(sigGaveDamage, sigLevelup, sigAttack, sigOpponentMagic,
                                                       sigFriendMagic, sigWin, sigStartTurn);
}

// Call this once a turn, because each call takes one from every delayed count. An action with
// count 1 joins at the next call, one with count 3 at the third. It is not taken out of
// delayActions here.
BattlerList BattleService::sortAliveBattlersBySpeed() {
    BattlerList order = memberParty->aliveBattlers();
    std::ranges::copy(enemyParty->aliveBattlers(), std::back_inserter(order));
    if (memberParty->supporter && !maouEventBattle) order.push_back(memberParty->supporter);
    if (memberParty->specialSupporter) order.push_back(memberParty->specialSupporter);
    std::ranges::copy(enemyParty->backEnemies, std::back_inserter(order));
    for (const auto& delayed : delayActions)
        if (--delayed->count <= 0) order.push_back(delayed->subject);

    // Speeds are rolled before sorting: a roll inside the comparison would give the sort
    // contradictory answers. The sort is stable, so on a tie, as between two guarding battlers, a
    // member goes before an enemy.
    for (const BattlerPtr& battler : order) battler->currentSpeed = rollSpeed(*battler);
    std::ranges::stable_sort(order, std::greater(), &Battler::currentSpeed);
    return order;
}

UseResult BattleService::testAction(const ActionPtr& action) {
    return ActionProcessor::test(action);
}

ActionResultPtr BattleService::processAction(const ActionPtr& action) {
    return ActionProcessor::process(action);
}

// Runs all skills of the level one after another and merges their results into the first, so that
// the caller gets a single result. The level must have at least one skill, as front() is read
// without a check.
ActionResultPtr BattleService::processPirukeSkill(int pirukeLevel) {
    const std::vector<PirukeSkill*> skills = PirukeSkillHolder::getByPirukeLevel(pirukeLevel);
    ActionResultPtr merged;
    for (const PirukeSkill* skill : skills) {
        pekeron->currentAction = std::make_shared<Action>(pekeron, skill);
        const ActionResultPtr result = processAction(pekeron->currentAction);
        if (merged) {
            merged->merge(*result);
        } else {
            merged = result;
        }
    }
    // The companion and its action refer to each other; clearing the action lets go of that link.
    pekeron->clearAction();
    skills.front()->animeName = PirukeSkillHolder::getAnimeName(pirukeLevel);
    return merged;
}

int BattleService::burnDamage(Battler& battler) {
    const int damage = BattleLogic::calculateBurnDamage(battler);
    battler.damage(damage);
    return damage;
}

bool BattleService::checkSuccessEscape() const {
    return BattleLogic::checkSuccessEscape(memberParty->activeBattlers());
}

void BattleService::addDelayAction(const std::shared_ptr<DelayAction>& action) {
    // Under a rain cloud a spark action falls one turn sooner: count 2 becomes 1, which is due at
    // the next sort.
    if (existRainCloud && action->behavior->getAttribute() == Attribute::SPARK) --action->count;
    action->subject->currentAction = action;
    // Casters are listed apart from delayActions, so that one whose action has already left that
    // queue is still cleared at the end.
    _delayedCasters.push_back(action->subject);
    delayActions.push_back(action);
}

// Needs a battle that was initialized with natural thunder, for only then do the two casters
// exist. About three bolts in four come from the enemy side.
void BattleService::addNaturalThunderAction(int count, int number) {
    const auto* thunder = dynamic_cast<const Behavior*>($master().getSkillById(NATURAL_THUNDER_SKILL_ID));
    // The cast gives null both for a missing skill and for one that is no Behavior.
    if (!thunder) return Runtime::reportDefect("The master data have no skill for natural thunder");
    for (int i = 0; i < number; ++i) {
        const BattlerPtr& caster = RandomUtil::generateInt(0, 100) < 75 ? naturalThunderEnemy : naturalThunderMember;
        // Each bolt gets its own clone, because addDelayAction() stores the action in its subject:
        // with a shared caster, the second bolt would overwrite the first.
        const auto bolt = std::make_shared<DelayAction>(caster->clone(), thunder);
        bolt->subject->isMemberSide = caster->isMemberSide;
        bolt->subject->isEnemySide = caster->isEnemySide;
        bolt->callBattler = caster;
        bolt->count = count;
        bolt->addValue = RandomUtil::generateInt(0, 100);
        addDelayAction(bolt);
    }
}

// The battlers counted here include the fallen, who stay in the list.
bool BattleService::canAddEnemies() const {
    return hasRoomFor && enemyParty->battlers.size() < MAX_FRONT_ENEMIES;
}

// Returns the friend and also stores it in the action. On null, the action's calledFriend is left
// as it was.
EnemyPtr BattleService::prepareCalledFriend(Action& action) const {
    const EnemyPtr called = canAddEnemies() ? action.subject->getCallableFriend(action) : nullptr;
    return called && hasRoomFor(called, nullptr) ? action.calledFriend = called : nullptr;
}

BattlerList BattleService::checkMemberDead() {
    BattlerList fallen = markTheFallen(*memberParty);
    for (const BattlerPtr& member : fallen) {
        member->removeAllState();
        const LearnedAbility* thrift = member->getAbilityOtherMinValue(AbilityOtherType::DEC_LOST_SP_WHEN_DEAD);
        // A fallen member loses half its sp, less with the ability. From 41 sp the half is 20, and
        // a value of 0.5 brings the loss down to 10. It happens once per fall, since
        // markTheFallen() lists a member once.
        const int half = member->sp / 2;
        member->addSp(-(thrift ? toInt32(half * thrift->otherTypeValue()) : half));
    }
    return fallen;
}

BattlerList BattleService::checkEnemyDead() {
    return markTheFallen(*enemyParty);
}

// On a stage of that kind, one dead plucked kid loses the battle even while others stand, and
// loseKidsDetath keeps the reason. Otherwise every battler of the party must be dead.
bool BattleService::checkLose() {
    for (const MemberPtr& member : memberParty->members())
        if (member->isDead() && SubStageUtil::isPluckedKid(*member) &&
            SubStageUtil::isPluckKidStage(Progress::stageInPlay()))
            return loseKidsDetath = true;
    return std::ranges::all_of(memberParty->battlers, &Battler::isDead);
}

// Enemies waiting at the back hold off the win even when the whole front is dead.
bool BattleService::checkWin() const {
    return enemyParty->backEnemies.empty() && std::ranges::all_of(enemyParty->battlers, &Battler::isDead);
}

// A caster holds its action and the action holds its caster, so dropping the lists alone would
// leave the pair keeping each other alive. clearAction() breaks the circle.
void BattleService::releaseDelayedCasters() {
    for (const BattlerPtr& caster : std::exchange(_delayedCasters, {})) caster->clearAction();
    delayActions.clear();
}

}  // namespace game
