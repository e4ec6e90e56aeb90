#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/State.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/trigger/ActionOrResult.h"
#include "game/model/trigger/TriggerCheckResult.h"
#include "platform/core/Signal.h"

namespace game {

class Party;
class SkillWaza;
struct BattlerRole;
struct Tactics;

/// A fighter: a Member, an Enemy, the companion, or a plain battler that casts natural thunder or a delayed spell.
class Battler : public std::enable_shared_from_this<Battler> {
public:
    std::string displayName;
    int hp = 0;
    int sp = 0;
    /// Knocked out. HP 0 alone does not set it; the battle's death check does.
    bool isCertainlyDead = false;
    bool isBoss = false;
    bool isMemberSide = false;
    bool isEnemySide = false;
    bool isSpecialSupporter = false;
    /// A special supporter who comes from the town.
    bool fromRude = false;

    std::vector<LearnedAbility> abilities;
    /// In the order in which they were added.
    std::vector<State> states;

    /// Base values, and the effective ones that refreshParameters() derives from them.
    BattlerParameters nakedParameters;
    BattlerParameters parameterWithEffects;
    Tolerance nakedTolerance;
    Tolerance toleranceWithEffects;

    /// The state that plain attacks may add, its turns and its chance in percent.
    const StateInfo* addStateInfoWithAttack = nullptr;
    int addStateTurnWithAttack = 0;
    int addStateRateWithAttack = 0;

    /// This turn's action, never null. It refers back to its subject, so whoever sets it on a battler outside the
    /// parties calls clearAction() when the turn is over.
    std::shared_ptr<Action> currentAction;
    int currentSpeed = 0;
    /// Divisor of the damage taken; 1 while not guarding.
    double guardHardness = 1;
    bool isAvoiding = false;
    bool preventTrigger = false;
    /// Confusion takes effect while this is low enough; see occurConfuse().
    int randomValue = 0;

    /// Carries the states that were removed; removeAllState() sends an empty list.
    Signal<const std::vector<State>&> sigRemoveState;

    Battler();
    Battler(const Battler&) = delete;
    Battler& operator=(const Battler&) = delete;
    virtual ~Battler();

    /// A plain battler frozen as this one is now, for a delayed action. Of the states only a charge comes along.
    BattlerPtr clone() const;

    // --- Kind and side ---

    virtual bool isMember() const { return false; }
    virtual bool isEnemy() const { return false; }
    virtual bool isPekeron() const { return false; }
    virtual bool isSupporter() const { return false; }
    /// Null for another kind of battler.
    MemberPtr asMember();
    EnemyPtr asEnemy();

    /// These four need a battle in progress. While confusion takes effect the two lists change places.
    Party& friendlyParty() const;
    Party& opponentParty() const;
    BattlerList getFriendlyBattlers(bool dead = false) const;
    BattlerList getOpponentBattlers(bool dead = false) const;

    // --- HP and SP ---

    bool isDead() const { return isCertainlyDead; }
    bool isAlive() const { return !isCertainlyDead; }
    /// Alive and neither asleep, tired nor upset.
    bool isActive() const;
    bool isGuarding() const { return guardHardness > 1; }
    double hpRate() const;

    /// A member's damage also counts, in full, towards the total of the stage in play.
    void damage(int amount);
    void heal(int amount);
    void kill() { setHp(0); }
    /// A negative amount spends SP.
    void addSp(int amount);
    void setHp(int value) { hp = value; }
    void setSp(int value) { sp = value; }

    // --- Parameters ---

    const BattlerParameters& parameter() const { return parameterWithEffects; }
    const Tolerance& tolerance() const { return toleranceWithEffects; }
    const BattlerParameters& parametersWhenNotBattle() const { return nakedParameters; }
    const Tolerance& toleranceWhenNoBattle() const { return nakedTolerance; }
    /// Applies abilities, then states, to the base values and cuts HP and SP to the new maxima.
    virtual void refreshParameters();

    /// Percent factors on the hit rate.
    int correctHit() const { return 100; }
    int correctAvoid() const { return 100; }

    // --- States ---

    /// A state already held gets the new turns and rises by `level`. The reference lasts until `states` changes.
    State& addState(const StateInfo* info, int turns, int level = 1);
    std::optional<State> removeState(const StateInfo* info);
    /// Power 0 cures blindness and sleep, 1 also burns and frostbite, 2 also confusion and silence. Sends no signal.
    std::vector<State> removeBadState(int power);
    void removeAllState();
    /// The end of a turn: every state loses a turn. Returns those that ran out.
    std::vector<State> checkLostState();

    /// These two see only states with turns left.
    const State* getState(const StateInfo* info) const;
    bool hasState(const StateInfo* info) const { return getState(info) != nullptr; }
    bool hasBadStates() const;
    std::vector<State> cloneStates() const { return states; }
    /// "-" without any state.
    std::string stateDisplayText() const;

    bool isBurn() const { return hasState(StateInfoHolder::BURN); }
    bool isFrostbite() const { return hasState(StateInfoHolder::FROSTBITE); }
    bool isBlind() const { return hasState(StateInfoHolder::BLIND); }
    bool isSleep() const { return hasState(StateInfoHolder::SLEEP); }
    bool isConfused() const { return hasState(StateInfoHolder::CONFUSE); }
    bool isSlient() const { return hasState(StateInfoHolder::SILENCE); }
    bool isDisablePose() const { return hasState(StateInfoHolder::DISABLE_POSE); }
    bool isTired() const { return hasState(StateInfoHolder::TIRED); }
    bool isAttention() const { return hasState(StateInfoHolder::ATTENTION); }
    bool isUpSet() const { return hasState(StateInfoHolder::UPSET); }
    bool isNearDeath() const { return hasState(StateInfoHolder::NEAR_DEATH); }
    bool isNormalCharge() const { return chargeLevel() == 1; }
    bool isBaiCharge() const { return chargeLevel() == 2; }
    bool occurConfuse() const;

    // --- Passive abilities. The pointers last until the battler's lists change. ---

    /// What every query below walks, in this order.
    virtual std::vector<const LearnedAbility*> allAbilities() const;
    bool hasAbility(int abilityId, int minLevel = 1) const;
    const LearnedAbility* getLearnedAbility(const Skill* skill) const;
    /// The first of the type, or null.
    const LearnedAbility* getAbilityOther(AbilityOtherType type) const;
    std::vector<const LearnedAbility*> getAbilityOthers(AbilityOtherType type) const;
    /// The earliest wins a tie.
    const LearnedAbility* getAbilityOtherMaxValue(AbilityOtherType type) const;
    const LearnedAbility* getAbilityOtherMinValue(AbilityOtherType type) const;
    /// Actions a turn.
    int getActionTime() const;

    // --- Skill values, by default at the battler's own level of the skill. Only members gain levels. ---

    virtual int getSkillLevel(const Skill* skill) const;
    virtual int getMainValue(const SkillUse* skill, std::optional<int> level = {}) const;
    virtual double getAbsorbHp(const SkillUse* skill, std::optional<int> level = {}) const;
    virtual double getAbsorbMp(const SkillUse* skill, std::optional<int> level = {}) const;
    virtual int adjustWazaDamageValue(const SkillWaza* waza, int damage) const;
    /// Extra hits of a skill that strikes at random.
    int getRandomPlusCount(const SkillUse* skill, std::optional<int> level = {}) const;

    // --- Battle and turn ---

    void initializeBeforeBattle();
    /// The start of a turn: fresh parameters, the default action, and no guard.
    void prepareForSelectAction();
    void initializeBeforeStartTurn();
    /// Sets the default action of a turn.
    virtual void prepareAction();
    /// Lets go of the current action and of the battlers that it refers to.
    void clearAction();

    virtual const BattlerRole* role() const;
    virtual const Tactics* myTactics() const;
    /// A new enemy that answers this battler's call for help, or null.
    virtual EnemyPtr getCallableFriend(const Action& action) const;

    // --- Triggers ---

    /// A success uses up one of the ability's firings.
    TriggerCheckResult checkTriggerAbility(const LearnedAbility& learned, Timing timing, const ActionOrResult& cause);
    TriggerCheckResult checkTriggerState(const State& state, Timing timing, const ActionOrResult& cause);
    /// Draws the chance; `rate` is in percent.
    bool matchTimingAndAction(const Triggered& triggered, Timing timing, const ActionOrResult& cause, double rate);

    /// The counts last for a whole stage.
    int getTriggerredCount(int abilityId) const;
    void incrementTriggeredCount(int abilityId) { ++_triggeredCounts[abilityId]; }
    void clearTriggeredCount() { _triggeredCounts.clear(); }

    // --- Saving ---

    virtual void read(DataReader& reader);
    virtual void write(DataWriter& writer) const;

protected:
    /// A magic's main value or a technique's attack factor, before any level bonus.
    static double baseMainValue(const SkillUse* skill);
    int resolveSkillLevel(const Skill* skill, std::optional<int> level) const;
    /// Name, HP, SP, parameters, tolerances, abilities and the plain attack's state.
    void copyFightingValuesTo(Battler& copy) const;

private:
    int chargeLevel() const;
    void refreshParametersByAbilities();
    void refreshParametersByStates();
    void refreshTolerance();
    TriggerCheckResult checkTrigger(const Triggered& triggered, int level, double rate, Timing timing,
                                    const ActionOrResult& cause);

    std::map<int, int> _triggeredCounts;
};

}  // namespace game
