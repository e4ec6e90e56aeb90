#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/behavior/Behavior.h"
#include "game/model/behavior/SkillLevelBonus.h"

namespace game {

class SkillMagic;
class SkillUse;
class SkillWaza;
struct Triggered;
struct Effect;
struct StateInfo;
struct Triggered;

/// One thing that one battler does in a turn. Where a skill level is optional, it is by default the subject's own.
class Action {
public:
    BattlerPtr subject;
    const Behavior* behavior = nullptr;
    BattlerPtr choicedTargetBattler;  // null leaves the choice to the action processor
    const Triggered* triggered = nullptr;
    bool isTriggered = false;
    int alternativeValue = 0;    // the trigger's value at its level
    double evaluationValue = 0;  // the automatic chooser's score
    bool isProccessed = false;   // a real run has begun
    bool isSuperSkill = false;
    EnemyPtr calledFriend;
    int predeictionDefeatNum = 0;  // how many targets the dry run expects to fall
    int cost = 0;                  // as the automatic chooser measures it
    int addValue = 0;              // added to the main value
    double damageCorrect = 1;

    Action() = default;
    Action(BattlerPtr subject, const Behavior* behavior, BattlerPtr target = {});
    virtual ~Action() = default;

    bool isOfType(BehaviorType type) const { return behavior && behavior->getBehaviorType() == type; }
    bool isAttack() const { return isOfType(BehaviorType::ATTACK); }
    bool isGaveDamage() const { return isAttack() || isOfType(BehaviorType::DAMAGE); }
    bool isHeal() const { return isOfType(BehaviorType::HEAL); }
    bool isGuard() const { return isOfType(BehaviorType::GUARD); }
    bool isAvoid() const { return isOfType(BehaviorType::AVOID); }
    bool isEscape() const { return isOfType(BehaviorType::ESCAPE); }

    const SkillUse* behaviorAsSkillUse() const;
    const SkillMagic* behaviorAsMagic() const;
    const SkillWaza* behaviorAsWaza() const;
    bool isMagic() const { return behaviorAsMagic() != nullptr; }
    bool isWaza() const { return behaviorAsWaza() != nullptr; }
    bool isPirukeSkill() const;
    bool isPhysical() const;

    std::string name() const;
    /// The behaviour's effect; for a member's plain attack that of its job, if it has one. Empty for none.
    std::string effectId() const;
    bool hasEffect() const { return !effectId().empty(); }
    const Effect* getEffect() const;
    bool isNoNumber() const;
    bool isNoMove() const;

    int wazaConsumeHp() const;
    /// The sum of the skill's level bonuses of a kind gained up to the level. Without a level, the subject's learned
    /// level; an action without a subject then stands at level 1, which has none. 0 for any other behaviour. The
    /// window shows the bonus of a level that is named even without a subject; the action's own values do not.
    double levelBonusSum(SkillLevelBonusType type, std::optional<int> level = {}) const;
    double mainValue() const { return getMainValue() + addValue; }
    /// Without `addValue`.
    double getMainValue(std::optional<int> level = {}) const;
    /// The main value with which the pronounced skill will act.
    double getPronounceMainValue(std::optional<int> level = {}) const;
    double absorbHp(std::optional<int> level = {}) const;
    double absorbMp(std::optional<int> level = {}) const;

    const StateInfo* state() const;
    double stateChangeRate() const { return getStateChangeRate(); }
    double getStateChangeRate(std::optional<int> level = {}) const;
    int stateEffectiveTurn() const;
    const StateInfo* selfState() const;
    double selfStateChangeRate() const;
    int selfStateEffectiveTurn() const;

    /// The behaviour's explanation with its numbers filled in.
    std::string getExplain(std::optional<int> level = {}) const;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace game
