#pragma once

#include <memory>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/action/DelayAction.h"
#include "game/model/action/UseResult.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Future.h"

namespace game {

struct ActionResult;
struct BattleResult;
struct ContinueResult;
class EnemyParty;
class MemberParty;
class Pekeron;
class SkillPose;

/// The state of the battle in progress.
class BattleService {
public:
    static constexpr int CONTINUE_PRICE = 100;  // crystals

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

    ~BattleService();

    bool occurNaturalThunder() const { return naturalThunderMember != nullptr; }
    MemberPtr currentMember() const;
    /// The party may use one item a turn.
    bool enableUseItem() const { return turn > lastUseItemTurn; }

    /// The battlers at which the subject can aim the behaviour.
    BattlerList getTargetCandidates(const Battler& subject, const Behavior& behavior) const;
    /// A rain cloud brings thunder a turn sooner.
    void addDelayAction(const std::shared_ptr<DelayAction>& action);
    void removeDelayAction(const Action& action);
    /// A dry run of the action through all the checks of a real one.
    UseResult testAction(const ActionPtr& action);
    std::shared_ptr<ActionResult> processAction(const ActionPtr& action);
    /// Every part of the cheer at that level, as one result.
    std::shared_ptr<ActionResult> processPirukeSkill(int pirukeLevel);
    /// Deals the damage of a burn, and gives it.
    int burnDamage(Battler& battler);
    bool checkSuccessEscape() const;

    void initializeBattle(std::shared_ptr<MemberParty> members, std::shared_ptr<EnemyParty> enemies,
                          bool naturalThunder);
    void endBattle();
    /// Who acts this turn, the first first. Counts the delayed actions down.
    BattlerList sortAliveBattlersBySpeed();
    /// Queues `number` thunderbolts for the `count`-th turn from now.
    void addNaturalThunderAction(int count, int number);

    /// Whether the battlefield has a place for an enemy once `leaving`, who may be null, has gone.
    /// Whoever stages the battle sets it; without it no enemy can be called.
    std::function<bool(const EnemyPtr& enemy, const EnemyPtr& leaving)> hasRoomFor;
    bool canAddEnemies() const;
    /// Stores the friend in the action; null when none can come.
    EnemyPtr prepareCalledFriend(Action& action) const;

    /// These two mark, and give, those who have fallen since the last check.
    BattlerList checkMemberDead();
    BattlerList checkEnemyDead();
    bool checkLose();
    bool checkWin() const;

    /// Gives the experience to the survivors, and the money and the drops to the stage in play.
    BattleResult winBattle(int turns);

    /// A dry run has no status when the continue is possible.
    ContinueResult continueBattleByCrystal();
    ContinueResult testContinueBattleByCrystal() const;
    /// `playVideo` shows a reward video and tells whether it was watched.
    Future<ContinueResult> continueBattleByAdMovie(std::function<Future<bool>()> playVideo);
    Future<ContinueResult> testContinueBattleByAdMovie() const;

private:
    void releaseDelayedCasters();

    /// Each refers to its action and that to it, so they are let go by hand.
    BattlerList _delayedCasters;
};

BattleService& $battle();

}  // namespace game
