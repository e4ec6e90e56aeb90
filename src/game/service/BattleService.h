#pragma once

#include <memory>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/action/DelayAction.h"
#include "game/model/action/UseResult.h"
#include "game/model/battler/BattlerFwd.h"
#include "platform/core/Signal.h"

namespace game {

class EnemyParty;
class MemberParty;
class Pekeron;
class SkillPose;

/// The state of the battle in progress.
class BattleService {
public:
    std::shared_ptr<MemberParty> memberParty;  // both are null outside a battle
    std::shared_ptr<EnemyParty> enemyParty;
    std::vector<std::shared_ptr<DelayAction>> delayActions;  // in the order in which they were queued
    std::shared_ptr<Pekeron> pekeron;                        // the subject of the companion's skills
    BattlerPtr currentBattler;                               // the member whose action is being chosen
    int turn = 0;                                            // from 1
    int lastUseItemTurn = 0;
    bool existRainCloud = false;
    bool enableEscape = false;

    // The scripted battle against the final boss.
    bool enableHeroSuperMyoruneSkill = false;  // a past creature comes to help every turn
    bool maouEventBattle = false;
    bool disablePirukeSkill = false;
    bool disableEscape = false;
    bool disableUseItem = false;
    bool specialPirukeSkill = false;  // the cheer works as at companion level 12

    double moneyBoostRate = 1;
    double expBoostRate = 1;
    double dropBoostRate = 1;
    BattlerPtr naturalThunderMember;  // the dummy casters of natural thunder, on stages that have it
    BattlerPtr naturalThunderEnemy;
    bool loseKidsDetath = false;  // the battle was lost because a rescued child fell

    // For the companion's portrait, which reacts to the battle.
    Signal<> sigGaveDamage;
    Signal<MemberPtr, int> sigLevelup;
    Signal<MemberPtr> sigAttack;
    Signal<MemberPtr> sigOpponentMagic;
    Signal<MemberPtr> sigFriendMagic;
    Signal<> sigWin;
    Signal<> sigStartSelectAction;
    Signal<> sigStartTurn;
    Signal<const SkillPose*> sigChangePose;

    bool occurNaturalThunder() const { return naturalThunderMember != nullptr; }
    MemberPtr currentMember() const;
    /// The party may use one item a turn.
    bool enableUseItem() const { return turn > lastUseItemTurn; }

    /// The battlers at which the subject can aim the behaviour.
    BattlerList getTargetCandidates(const Battler& subject, const Behavior& behavior) const;
    void removeDelayAction(const Action& action);
    /// A dry run of the action through all the checks of a real one.
    UseResult testAction(const ActionPtr& action);
};

BattleService& $battle();

}  // namespace game
