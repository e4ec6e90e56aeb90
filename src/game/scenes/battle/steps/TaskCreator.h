#pragma once

#include "game/model/action/ActionResult.h"
#include "game/scenes/battle/field/Space.h"
#include "game/scenes/battle/steps/BattleTaskBuilder.h"

namespace game {

/// Turns what the rules have decided into the steps that show it. The functions among the steps refer to this object,
/// so whoever runs a list holds the creator as well.
class TaskCreator : public Object {
public:
    explicit TaskCreator(BattleScene* scene);

    /// Empty when there is nothing to show. Plain damage leaves only its hits in the result.
    TaskList createActionResultTask(ActionResult& result);

    TaskList createEnemyDeadTask(const BattlerList& enemies);
    TaskList createMemberDeadTask(const BattlerList& members);
    TaskList createBurnDamage(const BattlerPtr& battler, int damage);
    TaskList createLostStates(const BattlerPtr& battler, const std::vector<State>& states);
    TaskList createReleasePose(const BattlerPtr& battler);
    TaskList createSuccessEscape();
    TaskList createFailEscape();

private:
    using Builder = BattleTaskBuilder;

    /// Where a member walks to. Without a target it is the middle of the screen.
    struct Walk {
        BattlerPtr target;
        double seconds;
        double y;
        double scale;
        bool isRandomHit = false;
    };

    Builder build() const;
    Space& space() const;
    /// Leaves out those without a sprite, such as a supporter who has not come in yet.
    BattlerSprites getDisplayObjects(const BattlerList& battlers) const;
    static bool showsEffect(const Action& action);

    // TaskCreator.cpp: an action from its first line to its last.
    void buildByUseResult(Builder& steps, ActionResult& result);
    void createGeneralTask(Builder& steps, ActionResult& result);
    void buildSupporterEntry(Builder& steps, const MemberPtr& supporter);
    void buildMagicReaction(Builder& steps, const ActionResult& result);
    void buildChangeFrontEnemyAlpha(Builder& steps, double alpha, double seconds, Easing easing = Easing::LINEAR);
    void buildAbsorption(Builder& steps, const ActionResult& result);
    void createAddStatesTask(Builder& steps, const ActionResult& result);
    void createSpeakTask(Builder& steps, const EnemyPtr& speaker);
    void createCannotUseTask(Builder& steps, const ActionResult& result);

    // TaskCreatorOutcomes.cpp: what it does to its targets.
    void buildDamage(Builder& steps, ActionResult& result);
    void buildRandomDamage(Builder& steps, const ActionResult& result);
    void buildImpact(Builder& steps, const ActionResult& result, const BattlerSprites& struck, bool hitsEnemy);
    void buildDamageReactions(Builder& group, const ActionResult& result, const std::vector<TargetResult>& hits);
    void buildOutcomeWithoutDamage(Builder& steps, const ActionResult& result);
    void buildOtherOutcome(Builder& steps, const ActionResult& result);
    void buildPirukeSkillTask(Builder& steps, const ActionResult& result);
    TaskList createGaveHealTask(const ActionResult& result);
    TaskList createAddSpTask(const ActionResult& result);
    void buildCallEnemy(Builder& steps, const ActionResult& result);
    void buildMyorune(Builder& steps, const ActionResult& result);

    // TaskCreatorMotions.cpp: how its subject moves.
    bool buildMotionBeforeAction(Builder& steps, const ActionResult& result);
    void buildMemberGoMotion(Builder& steps, const ActionResult& result);
    void buildMemberMove(Builder& steps, const MemberPtr& member, const Walk& walk);
    void buildEnemyMotion(Builder& steps, const ActionResult& result);
    static void buildEnemyLunge(Builder& steps, EnemySprite* enemy, Point member);
    void buildShowPirukeSkillAnime(Builder& steps, const ActionResult& result);
    void buildShowMahojin(Builder& steps, const BattlerPtr& caster);
    void buildRandomHitMotion(Builder& steps, const ActionResult& result, const BattlerPtr& target);
    void buildReturn(Builder& steps, const BattlerPtr& subject);
    void buildMemberBackMotion(Builder& steps, const MemberPtr& member);

    WeakRef<BattleScene> _scene;
    /// Where the enemy that has stepped out returns to. Calling a friend moves that place while the steps run.
    std::optional<EnemyPosition> _enemyPositionBeforeMove;
};

}  // namespace game
