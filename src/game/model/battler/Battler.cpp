/*
 * Keeps a fighter's condition and works out what its states and abilities make of it. The base
 * values stay untouched while refreshParameters() derives the effective ones, which cap healing
 * and SP, so a change of states or abilities shows in them only after the next refresh. States
 * live in one list that addState() and the removal methods alter, and abilities are reached
 * through allAbilities(), which a subclass may override. prepareForSelectAction() opens a turn,
 * checkLostState() counts the states down at its end, and read() and write() save the base values
 * rather than the derived ones.
 */
#include "game/model/battler/Battler.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/party/BattlerRole.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

constexpr int CONFUSION_THRESHOLD = 6000;
// Saves below this version hold no trigger counts, so read() must not look for them.
constexpr int VERSION_WITH_TRIGGER_COUNTS = 46;

/// A state that raises one parameter by a share for each of its levels.
struct StateBoost {
    int stateId;
    int BattlerParameters::* parameter;
    double perLevel;
};

// Each row raises a different parameter, so the order of the rows does not affect the result.
constexpr StateBoost STATE_BOOSTS[] = {
    {StateId::SHIELD, &BattlerParameters::physicalDefense, 0.5},
    {StateId::WEAPON, &BattlerParameters::physicalAttack, 0.3},
    {StateId::SPEED, &BattlerParameters::speed, 0.4},
    {StateId::MAGIC_SHIELD, &BattlerParameters::magicalDefense, 0.4},
    {StateId::MAXHP, &BattlerParameters::maxHp, 0.5},
};

// Each power also cures what the lower ones do. A state without a case here is cured by no power.
bool isCuredBy(const State& state, int power) {
    switch (state.info->id) {
        case StateId::BLIND:
        case StateId::SLEEP: return true;
        case StateId::BURN:
        case StateId::FROSTBITE: return power >= 1;
        case StateId::CONFUSE:
        case StateId::SILENCE: return power >= 2;
        default: return false;
    }
}

/// Moves the matching states out of the list, in their order.
std::vector<State> extractStates(std::vector<State>& states, const auto& matches) {
    // The test runs twice over the list, once to copy and once to erase, so it must give the same
    // answer both times.
    std::vector<State> extracted;
    std::ranges::copy_if(states, std::back_inserter(extracted), matches);
    std::erase_if(states, matches);
    return extracted;
}

/// The learned ability as the given kind, when it is of that kind and its holder meets its requirement.
template <class Kind>
const Kind* abilityInEffect(const LearnedAbility& learned, const Battler& holder) {
    const auto* ability = dynamic_cast<const Kind*>(learned.skill);
    if (!ability || (ability->battlerRequirement && !ability->battlerRequirement->match(holder))) return nullptr;
    return ability;
}

Party& partyOfSide(bool memberSide) {
    if (memberSide) return *$battle().memberParty;
    return *$battle().enemyParty;
}

BattlerList battlersOf(const Party& party, bool dead) {
    return dead ? party.deadBattlers() : party.aliveBattlers();
}

}  // namespace

// The empty action avoids shared_from_this(), which would throw here because no shared_ptr owns
// the battler during construction.
Battler::Battler() : currentAction(std::make_shared<Action>()) {}

Battler::~Battler() = default;

BattlerPtr Battler::clone() const {
    auto copy = std::make_shared<Battler>();
    copyFightingValuesTo(*copy);
    if (const State* charge = getState(StateInfoHolder::CHARGE)) {
        // The copy starts without states, so adding the whole level to 0 gives it the same charge
        // as the original.
        copy->addState(charge->info, charge->effectiveTurn, charge->level);
    }
    return copy;
}

void Battler::copyFightingValuesTo(Battler& copy) const {
    copy.displayName = displayName;
    copy.hp = hp;
    copy.sp = sp;
    copy.nakedParameters = nakedParameters;
    // The effective values come along because the copy lacks the states behind them. A
    // refreshParameters() on the copy would drop a boost such as SHIELD.
    copy.parameterWithEffects = parameterWithEffects;
    copy.nakedTolerance = nakedTolerance;
    copy.toleranceWithEffects = toleranceWithEffects;
    copy.isBoss = isBoss;
    copy.abilities = abilities;
    copy.addStateInfoWithAttack = addStateInfoWithAttack;
    copy.addStateTurnWithAttack = addStateTurnWithAttack;
    copy.addStateRateWithAttack = addStateRateWithAttack;
}

// --- Kind and side ---

MemberPtr Battler::asMember() {
    // A shared_ptr must already own the battler, or shared_from_this() throws std::bad_weak_ptr.
    return std::dynamic_pointer_cast<Member>(shared_from_this());
}

EnemyPtr Battler::asEnemy() {
    return std::dynamic_pointer_cast<Enemy>(shared_from_this());
}

Party& Battler::friendlyParty() const {
    return partyOfSide(isMemberSide);
}

Party& Battler::opponentParty() const {
    return partyOfSide(!isMemberSide);
}

BattlerList Battler::getFriendlyBattlers(bool dead) const {
    return battlersOf(occurConfuse() ? opponentParty() : friendlyParty(), dead);
}

BattlerList Battler::getOpponentBattlers(bool dead) const {
    return battlersOf(occurConfuse() ? friendlyParty() : opponentParty(), dead);
}

// --- HP and SP ---

bool Battler::isActive() const {
    return isAlive() && !isSleep() && !isTired() && !isUpSet();
}

double Battler::hpRate() const {
    // The cast keeps the fraction: 30 of 120 HP gives 0.25, where integer division would give 0.
    return double(hp) / parameter().maxHp;
}

void Battler::damage(int amount) {
    // HP stops at 0, but the stage total below takes the full amount: 50 damage at 30 HP leaves 0
    // and counts 50. Reaching 0 here does not set `isCertainlyDead`.
    setHp(toInt32(std::max(double(hp) - amount, 0.0)));
    if (!isMember()) return;
    if (const auto& stage = UserData::current().currentStageState) {
        stage->totalDamage = saturateInt32(std::int64_t{stage->totalDamage} + amount);
    }
}

void Battler::heal(int amount) {
    setHp(toInt32(std::min<double>(double(hp) + amount, parameter().maxHp)));
}

void Battler::addSp(int amount) {
    // Both ends are limited, since the amount may be negative: 10 SP and an amount of -30 leave 0.
    const double capped = std::min<double>(double(sp) + amount, parameter().maxSp);
    setSp(toInt32(std::max(capped, 0.0)));
}

// --- Parameters ---

void Battler::refreshParameters() {
    // Abilities go first because their pass resets the effective values to the base, which would
    // wipe out any state boosts applied earlier. HP and SP are cut last, when the maxima are
    // final.
    refreshParametersByAbilities();
    refreshParametersByStates();
    refreshTolerance();
    // With a base of 100, MAXHP at level 1 allows 150. Once it is gone, 140 HP falls to 100 here,
    // whereas a growing maximum adds no HP.
    hp = std::min(hp, parameter().maxHp);
    sp = std::min(sp, parameter().maxSp);
}

// Works in place, so that each requirement sees what the abilities before it have made of the maxima.
void Battler::refreshParametersByAbilities() {
    // Starting again from the base keeps repeated refreshes from piling up the same bonuses.
    parameterWithEffects = parametersWhenNotBattle();
    for (const LearnedAbility* learned : allAbilities()) {
        const auto* ability = abilityInEffect<SkillAbilityParameterChange>(*learned, *this);
        if (!ability) continue;
        BattlerParameters change = *learned->paramters();
        // Adding and scaling follow the order of the abilities, so swapping two can change the
        // result: (100 + 20) * 1.5 is 180, but 100 * 1.5 + 20 is 170.
        if (ability->isAdd) {
            parameterWithEffects.add(change);
        } else {
            change.addByDigit(100);
            parameterWithEffects.multiple(change);
        }
    }
}

void Battler::refreshParametersByStates() {
    BattlerParameters& values = parameterWithEffects;
    for (const auto& [stateId, parameter, perLevel] : STATE_BOOSTS) {
        if (const State* state = getState(StateInfoHolder::getById(stateId))) {
            // The share applies to the value after abilities: a physical defence of 100 with
            // SHIELD at level 2 becomes 100 * (1 + 0.5 * 2) = 200.
            values.*parameter = toInt32(values.*parameter * (1 + perLevel * state->level));
        }
    }
    // These two come after the boosts, so that neither SHIELD nor WEAPON can lift the 1 again.
    if (isUpSet()) values.physicalDefense = values.magicalDefense = 1;
    if (isNearDeath()) values.physicalAttack = 1;
}

void Battler::refreshTolerance() {
    // By now the effective parameters are final, so the requirements below are matched against
    // values that include the state boosts.
    toleranceWithEffects = toleranceWhenNoBattle();
    for (const LearnedAbility* learned : allAbilities()) {
        if (!abilityInEffect<SkillAbilityTolerance>(*learned, *this)) continue;
        Tolerance rates = *learned->tolerance();
        rates.addByDigit(100);
        toleranceWithEffects.multiply(rates);
    }
}

// --- States ---

State& Battler::addState(const StateInfo* info, int turns, int level) {
    auto held = std::ranges::find_if(states, [&](const State& state) { return state.info == info && state.isValid(); });
    // `held` is the end here, so the new state is appended. The insertion may move the list, hence
    // the iterator is taken anew. Level 0 lets the sum below yield just the added level.
    if (held == states.end()) held = states.insert(held, State{.info = info, .level = 0});
    // The new turns replace the old ones even when they are fewer, while levels add up to the
    // maximum: 1 + 2 with a `maxLevel` of 2 gives 2.
    held->effectiveTurn = turns;
    held->level = std::min(saturateInt32(std::int64_t{held->level} + level), info->maxLevel);
    return *held;
}

std::optional<State> Battler::removeState(const StateInfo* info) {
    const auto held = std::ranges::find(states, info, &State::info);
    if (held == states.end()) return std::nullopt;
    const State removed = *held;
    states.erase(held);
    // Listeners run after the erasure and find the battler already without the state. If it was
    // not held, no signal is sent.
    sigRemoveState.dispatch({removed});
    return removed;
}

std::vector<State> Battler::removeBadState(int power) {
    return extractStates(states, [power](const State& state) { return isCuredBy(state, power); });
}

void Battler::removeAllState() {
    states.clear();
    sigRemoveState.dispatch({});
}

std::vector<State> Battler::checkLostState() {
    // A state added with 1 turn runs out at the next call, one with 3 turns at the third.
    for (State& state : states) state.effectiveTurn = toInt32(state.effectiveTurn - 1.0);
    auto lost = extractStates(states, [](const State& state) { return !state.isValid(); });
    sigRemoveState.dispatch(lost);
    return lost;
}

const State* Battler::getState(const StateInfo* info) const {
    for (const State& state : states) {
        // The pointer leads into `states` and must not be kept once that list changes.
        if (state.info == info && state.isValid()) return &state;
    }
    return nullptr;
}

bool Battler::hasBadStates() const {
    return std::ranges::any_of(states, [](const State& state) { return state.info->isBad(); });
}

std::string Battler::stateDisplayText() const {
    std::string text;
    for (const State& state : states) text += (text.empty() ? "" : "、") + state.displayText();
    return text.empty() ? "-" : text;
}

int Battler::chargeLevel() const {
    const State* charge = getState(StateInfoHolder::CHARGE);
    return charge ? charge->level : 0;
}

bool Battler::occurConfuse() const {
    // A `randomValue` of 5999 still lets confusion act, while 6000 suspends it for as long as the
    // value stays.
    return isConfused() && randomValue < CONFUSION_THRESHOLD;
}

// --- Passive abilities ---

std::vector<const LearnedAbility*> Battler::allAbilities() const {
    std::vector<const LearnedAbility*> all;
    all.reserve(abilities.size());
    // The loop must go by reference, since pointers to loop copies would dangle.
    for (const LearnedAbility& learned : abilities) all.push_back(&learned);
    return all;
}

bool Battler::hasAbility(int abilityId, int minLevel) const {
    // One entry must reach the level alone: two entries of the same ability at level 1 do not
    // satisfy a `minLevel` of 2.
    return std::ranges::any_of(allAbilities(), [&](const LearnedAbility* learned) {
        return learned->skillId() == abilityId && learned->level() >= minLevel;
    });
}

const LearnedAbility* Battler::getLearnedAbility(const Skill* skill) const {
    // Null and skills that are not abilities end here, before any id is compared.
    if (!dynamic_cast<const SkillAbility*>(skill)) return nullptr;
    for (const LearnedAbility* learned : allAbilities()) {
        if (learned->skillId() == skill->id) return learned;
    }
    return nullptr;
}

const LearnedAbility* Battler::getAbilityOther(AbilityOtherType type) const {
    const auto found = getAbilityOthers(type);
    return found.empty() ? nullptr : found.front();
}

std::vector<const LearnedAbility*> Battler::getAbilityOthers(AbilityOtherType type) const {
    auto found = allAbilities();
    // Erasing keeps the order of the rest, which is why the front element is the first of its
    // type.
    std::erase_if(found, [type](const LearnedAbility* learned) { return !learned->isOther(type); });
    return found;
}

const LearnedAbility* Battler::getAbilityOtherMaxValue(AbilityOtherType type) const {
    const auto found = getAbilityOthers(type);
    // The empty check has to come first, because max_element would then return the end, which must
    // not be dereferenced.
    return found.empty() ? nullptr : *std::ranges::max_element(found, {}, &LearnedAbility::otherTypeValue);
}

const LearnedAbility* Battler::getAbilityOtherMinValue(AbilityOtherType type) const {
    const auto found = getAbilityOthers(type);
    return found.empty() ? nullptr : *std::ranges::min_element(found, {}, &LearnedAbility::otherTypeValue);
}

int Battler::getActionTime() const {
    const LearnedAbility* multiAction = getAbilityOther(AbilityOtherType::MULTI_TIME_ACTION);
    // With several such abilities the first decides; their values are neither summed nor compared.
    return multiAction ? toInt32(multiAction->otherTypeValue()) : 1;
}

// --- Skill values ---

int Battler::getSkillLevel(const Skill*) const {
    return 1;
}

int Battler::resolveSkillLevel(const Skill* skill, std::optional<int> level) const {
    // The test is whether a level was given, so even a given 0 takes precedence over the battler's
    // own.
    return level ? *level : getSkillLevel(skill);
}

double Battler::baseMainValue(const SkillUse* skill) {
    if (const auto* magic = dynamic_cast<const SkillMagic*>(skill)) return magic->mainValue;
    if (const auto* waza = dynamic_cast<const SkillWaza*>(skill)) return waza->attackCorrect;
    // Null or a skill of another kind has no main value and counts as 0.
    return 0;
}

int Battler::getMainValue(const SkillUse* skill, std::optional<int>) const {
    return toInt32(baseMainValue(skill));
}

double Battler::getAbsorbHp(const SkillUse* skill, std::optional<int>) const {
    return skill->absorbHp;
}

double Battler::getAbsorbMp(const SkillUse* skill, std::optional<int>) const {
    return skill->absorbMp;
}

int Battler::adjustWazaDamageValue(const SkillWaza*, int damage) const {
    return damage;
}

int Battler::getRandomPlusCount(const SkillUse* skill, std::optional<int> level) const {
    return toInt32(
        SkillUseUtil::getLevelBonusSum(skill, resolveSkillLevel(skill, level), SkillLevelBonusType::RANDOM_NUM_ADD));
}

// --- Battle and turn ---

void Battler::initializeBeforeBattle() {
    // One turn at level 1: isNormalCharge() holds from the start until the first checkLostState()
    // uses the turn up.
    if (getAbilityOther(AbilityOtherType::FIRST_CHARGE)) addState(StateInfoHolder::CHARGE, 1);
}

void Battler::prepareForSelectAction() {
    // The refresh comes before prepareAction(), so an override that chooses by parameters sees
    // this turn's values.
    initializeBeforeStartTurn();
    refreshParameters();
    prepareAction();
    guardHardness = 1;
    isAvoiding = false;
    preventTrigger = false;
}

// Confusion takes hold on every turn.
void Battler::initializeBeforeStartTurn() {
    randomValue = 0;
}

void Battler::prepareAction() {
    currentAction = std::make_shared<Action>(shared_from_this(), SkillHolder::ATTACK());
}

void Battler::clearAction() {
    // Replacing the action breaks the ownership cycle between a battler and the action that refers
    // to it, which would otherwise keep both in memory.
    currentAction = std::make_shared<Action>();
}

const BattlerRole* Battler::role() const {
    return BattlerRole::ALLROUNDER;
}

const Tactics* Battler::myTactics() const {
    return Tactics::COSPA;
}

EnemyPtr Battler::getCallableFriend(const Action&) const {
    return nullptr;
}

// --- Saving ---

void Battler::read(DataReader& reader) {
    // The order must match write() field by field. The effective values are not in the save, so
    // refreshParameters() has to rebuild them after loading.
    displayName = reader.readUTF();
    hp = reader.readInt();
    sp = reader.readInt();
    nakedParameters.read(reader);
    nakedTolerance.read(reader);
    states.clear();
    for (int left = reader.readCount(); left > 0; --left) {
        // An entry that yields no state is dropped but still counts, so the reader stays in step
        // with the number written.
        if (const auto state = State::read(reader)) states.push_back(*state);
    }
    isBoss = reader.readBoolean();
    abilities = LearnedAbility::readList(reader);
    addStateInfoWithAttack = reader.readBoolean() ? StateInfoHolder::getById(reader.readInt()) : nullptr;
    addStateTurnWithAttack = reader.readInt();
    addStateRateWithAttack = reader.readInt();
    if (reader.version() >= VERSION_WITH_TRIGGER_COUNTS) _triggeredCounts = reader.readMap<int, int>();
}

void Battler::write(DataWriter& writer) const {
    writer.writeUTF(displayName);
    writer.writeInt(hp);
    writer.writeInt(sp);
    nakedParameters.write(writer);
    nakedTolerance.write(writer);
    writer.writeCount(states.size());
    for (const State& state : states) state.write(writer);
    writer.writeBoolean(isBoss);
    LearnedAbility::writeList(writer, abilities);
    // The flag tells read() whether an id follows; without a state, the id is left out altogether.
    writer.writeBoolean(addStateInfoWithAttack != nullptr);
    if (addStateInfoWithAttack) writer.writeInt(addStateInfoWithAttack->id);
    writer.writeInt(addStateTurnWithAttack);
    writer.writeInt(addStateRateWithAttack);
    writer.writeItems(_triggeredCounts);
}

}  // namespace game
