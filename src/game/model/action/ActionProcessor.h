#pragma once

#include "game/model/action/ActionResult.h"

namespace game {

/// Carries out one action. A dry run changes nobody's HP, SP or states, and fills in chances where a real run rolls.
class ActionProcessor {
public:
    static ActionResultPtr process(const ActionPtr& action, bool dryRun = false);
    static UseResult test(const ActionPtr& action) { return process(action, true)->useResult; }

private:
    /// Whether a main value is the amount itself or a percentage of the target's maximum.
    enum class Amount { VALUE, RATE };

    ActionProcessor(const ActionPtr& action, bool dryRun);

    // ActionProcessor.cpp: the gates and the paths.
    void run();
    void confuseAction(const Member& member);
    UseResult checkStates() const;
    void dispatch();
    void actionMagic();
    void actionWaza();
    void actionGuard();
    void actionPirukeSkill();
    bool payHp();
    void applySkill();
    void applyEffect(Amount amount);
    double getChargeRate();
    TargetResult& addEntry(const BattlerPtr& target);

    // ActionProcessorDamage.cpp
    void actionAttack();
    void actionDamageWaza();
    void actionDamageMagic();
    void actionDeathSkill();
    void actionCurseSkill();
    void actionAbsorbHp();
    void actionAbsorbMp();
    bool strikes(TargetResult& entry);
    bool recordHit(TargetResult& entry, bool isHit);
    bool rollCritical(const Battler& target) const;
    /// Doubled by a critical hit, then scaled by the action's own correction.
    int corrected(int damage) const;
    void dealDamage(TargetResult& entry, int damage);

    // ActionProcessorSupport.cpp
    void actionHealSkill(Amount amount);
    void actionAddSpSkill(Amount amount);
    void actionReviveSkill();
    void actionAddStateSkill();
    void actionAddStateAfterAction();
    void actionAddSelfStateAfterAction();
    void actionRemoveStateSkill();
    void actionRemoveAllBadStateSkill();
    void actionPronounce();
    void actionCallFriend();
    void actionMyorune();
    void actionRainCloud();
    void actionBoost(double& rate);
    int spreadStateTurns(const Battler& target) const;

    Action& _action;
    Battler& _subject;
    const bool _real;
    ActionResultPtr _result;
    BattlerList _targets;
};

}  // namespace game
