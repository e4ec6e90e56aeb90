#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/action/Action.h"
#include "game/model/action/TargetResult.h"
#include "game/model/action/UseResult.h"

namespace game {

/// The outcome of one action: all that the battle screen, the triggers and the automatic chooser get to see of it.
struct ActionResult {
    ActionPtr action;
    bool isCritical = false;
    bool containsMiss = false;
    bool startBackSide = false;  // the subject is an enemy that began in the back row
    int consumedHp = 0;
    int consumedSp = 0;
    int absorbHp = 0;
    int absorbMp = 0;
    EnemyPtr addedEnemy;
    std::optional<State> addSelfState;
    std::optional<double> changeRate;  // the battle's new rate, when a boost has raised it
    int addPirukeSkillPoint = 0;
    double addSelfStateRate = 0;  // percent; dry runs only
    UseResult useResult = UseResult::SUCCESS;
    std::vector<TargetResult> targetResults;  // a battler picked several times has several entries

    explicit ActionResult(ActionPtr action) : action(std::move(action)) {}

    /// Joins the outcome of another action into this one, entry by entry for the same battler.
    void merge(const ActionResult& other);
    /// Drops the entries that missed. `targets` and `missTargets` go on naming their battlers, for the triggers.
    void keepOnlyHits();

    BattlerList targets() const;
    BattlerList hitTargets() const;
    /// Includes the revived, which do not count as hit.
    BattlerList missTargets() const;
    BattlerList reviveTargets() const;
    BattlerList hitAndReviveTargets() const;
    BattlerList addedStateTargets() const;
    BattlerList removedStateTargets() const;
    BattlerList subjectAsVector() const { return {action->subject}; }
    std::vector<int> targetResultHeal() const;
    std::vector<int> targetResultAddSp() const;

    /// Judged by the first entry.
    bool isTargetMember() const;
    bool isTargetEnemy() const;
    bool containsMemberInHitTargets() const;
    bool containsEnemyInHitTargets() const;

    bool gaveDamage() const;
    bool gaveHeal() const;
    bool gaveAddSp() const;
    bool gaveStates() const { return addStateInfo() != nullptr; }
    bool tookStates() const { return removeStateInfo() != nullptr; }
    /// Of the first entry that has one; otherwise null.
    const StateInfo* addStateInfo() const;
    const StateInfo* removeStateInfo() const;

    bool isDeath() const;
    bool isRevive() const;
    bool isPronounce() const;
    bool isRemoveAllBadState() const { return action->isOfType(BehaviorType::REMOVE_ALL_BAD_STATE); }
    bool isPirukeSkill() const { return action->isPirukeSkill(); }
    bool isExpBoost() const { return changeRate && action->isOfType(BehaviorType::EXP_BOOST); }
    bool isMoneyBoost() const { return changeRate && action->isOfType(BehaviorType::MONEY_BOOST); }
    bool isDropBoost() const { return changeRate && action->isOfType(BehaviorType::DROP_BOOST); }
    /// The party's status panel has to be redrawn.
    bool isChangeMemberStatus() const;

    int realTotalDamage() const;
    /// How many different battlers have an entry whose `afterHp` is 0 or less.
    int defeatNum() const;

    /// The first target's message name, with "達" when there are others.
    std::string targetName() const;
    /// The behaviour's line with the names filled in; empty when it has none.
    std::string displayMessage() const;

private:
    std::optional<std::vector<TargetResult>> _withMisses;
};

using ActionResultPtr = std::shared_ptr<ActionResult>;

}  // namespace game
