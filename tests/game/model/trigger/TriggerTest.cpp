/*
 * Checks a single trigger from the inside: when it matches a timing and a cause, and what action
 * it creates once it has fired. The matching tests call matchTimingAndAction on the hero directly.
 * The action tests fill a TriggerCheckResult by hand and call createAction, so neither depends on
 * a checker's order. Only the last test runs a TriggerChecker, to see what a broken trigger leaves
 * behind.
 */
#include "game/model/action/ActionResult.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/trigger/TriggerChecker.h"
#include "platform/core/Log.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

class TriggerTest : public FighterTest {
protected:
    TriggerTest() { startBattle({hero, ally}, {enemy}); }

    /// Unless the row says otherwise, a plain attack that always fires at the end of a turn.
    const SkillAbilityTriggered* trigger(const MasterRow& settings) {
        // Defaults go in first and the settings after them, so a test can override any of the
        // three.
        MasterRow row{{"timingRequirement", "BEFORE_END_TURN"}, {"rate", 100}, {"limit", 99}};
        for (const auto& [column, cell] : settings.cells()) row.set(column, cell);
        return define<SkillAbilityTriggered>(row);
    }

    // Builds the outcome of an action with a bare target result for each battler, enough for the
    // rules that ask who was hit.
    static ActionResultPtr resultOf(BattlerPtr subject, const Behavior* behavior, const BattlerList& targets) {
        auto result = std::make_shared<ActionResult>(std::make_shared<Action>(subject, behavior));
        for (const BattlerPtr& target : targets) result->targetResults.emplace_back(target);
        return result;
    }

    // Stands in for a checker's answer. The level picks which of the ability's per-level values
    // the action receives.
    TriggerCheckResult firing(BattlerPtr holder, const Triggered* triggered, BattlerPtr matched, int level = 1) {
        TriggerCheckResult result;
        result.subject = holder;
        result.triggered = triggered;
        result.matchBattler = matched;
        result.level = level;
        return result;
    }

    MemberPtr hero = makeMember();
    MemberPtr ally = makeMember();
    // Kept as a reference so that a test can still change the enemy's data after the enemy exists.
    // It must precede enemy, which is built from it.
    EnemyInfo& enemyInfo = defineEnemy();
    EnemyPtr enemy = Enemy::createFromEnemyInfo(&enemyInfo, 1);
};

TEST_F(TriggerTest, AnActionRequirementAsksAllOfItsParts) {
    const auto* counter = trigger({{"ar:subject", "OPPONENT"},
                                   {"ar:target", "SELF"},
                                   {"ar:attribute", "FIRE"},
                                   {"ar:behaviorType", "DAMAGE"},
                                   {"ar:isMagic", true}});
    const MasterRow fiery{{"behaviorType", "DAMAGE"}, {"attribute", "FIRE"}};
    const auto* fire = define<SkillMagic>(fiery);
    // Timing and rate are fixed at values that pass, so only the cause decides the answer.
    const auto answers = [&](const ActionOrResult& cause) {
        return hero->matchTimingAndAction(*counter, Timing::BEFORE_END_TURN, cause, 100);
    };

    // It is enough that the hero is among several targets.
    EXPECT_TRUE(answers(resultOf(enemy, fire, {ally, hero})));
    // An action that has no result yet is judged by its chosen target.
    EXPECT_TRUE(answers(std::make_shared<Action>(enemy, fire, ally)));
    // Each refusal from here on breaks just one part of the requirement, in turn the target, the
    // subject, the magic, the attribute and the behaviour type.
    EXPECT_FALSE(answers(resultOf(enemy, fire, {ally})));
    EXPECT_FALSE(answers(resultOf(ally, fire, {hero})));
    EXPECT_FALSE(answers(resultOf(enemy, define<SkillWaza>(fiery), {hero})));
    EXPECT_FALSE(
        answers(resultOf(enemy, define<SkillMagic>({{"behaviorType", "DAMAGE"}, {"attribute", "ICE"}}), {hero})));
    EXPECT_FALSE(
        answers(resultOf(enemy, define<SkillMagic>({{"behaviorType", "HEAL"}, {"attribute", "FIRE"}}), {hero})));
}

TEST_F(TriggerTest, EvenARateOfZeroPassesOnceInAWhileButNoRateNeverDoes) {
    const auto* ability = trigger({});
    const auto passes = [&](Timing timing, double rate) {
        int count = 0;
        for (int draw = 0; draw < 2020; ++draw) count += hero->matchTimingAndAction(*ability, timing, {}, rate);
        return count;
    };
    EXPECT_EQ(passes(Timing::BEFORE_END_TURN, 100), 2020);
    // One draw in 101 passes at rate 0, as if a draw from 0 to 100 were compared inclusively: 2020
    // / 101 = 20. The tolerance accepts 5 to 35 to leave room for chance.
    EXPECT_NEAR(passes(Timing::BEFORE_END_TURN, 0), 20, 15);
    // Every ordering comparison with a NaN is false, so a missing rate can never pass.
    EXPECT_EQ(passes(Timing::BEFORE_END_TURN, NOT_A_NUMBER), 0);
    EXPECT_EQ(passes(Timing::WIN_BATTLE, 100), 0);
}

TEST_F(TriggerTest, HoldingOnNeedsZeroHpBeforeTheDeathCheckAndACalmMind) {
    const auto* holdOn = trigger({{"battlerRequirementTarget", "SELF"}, {"br:spLessThan", 1000}});
    const auto holds = [&] { return hero->matchTimingAndAction(*holdOn, Timing::BEFORE_END_TURN, {}, 100); };
    // The row asks nothing about HP, yet a hero who still has some is refused.
    EXPECT_FALSE(holds());
    hero->kill();
    EXPECT_TRUE(holds());
    hero->addState(StateInfoHolder::UPSET, 1);
    EXPECT_FALSE(holds());
    // Clears the upset state so that the death mark set next is the only reason left for a
    // refusal.
    hero->removeAllState();
    hero->isCertainlyDead = true;
    EXPECT_FALSE(holds());
}

TEST_F(TriggerTest, TheActionAimsAtTheMatchButNeverAtASupporter) {
    const auto* counter = trigger({{"1", 10}, {"2", 20.5}});
    const ActionPtr action = firing(enemy, counter, ally, 2).createAction();
    EXPECT_EQ(action->behavior, SkillHolder::ATTACK());
    EXPECT_EQ(action->choicedTargetBattler, ally);
    // Columns "1" and "2" hold the values per level. Level 2 picks 20.5, which is cut to 20.
    EXPECT_EQ(action->alternativeValue, 20);
    EXPECT_TRUE(action->isTriggered);

    const MemberPtr supporter = makeMember();
    supporter->isSpecialSupporter = true;
    // The supporter is replaced by one of the other two members, and either will do because the
    // choice is not fixed.
    EXPECT_THAT(firing(enemy, counter, supporter).createAction()->choicedTargetBattler, testing::AnyOf(hero, ally));
    // With a rate of -1 the level's value of 10 is not passed on, and the action gets 0.
    EXPECT_EQ(firing(enemy, trigger({{"rate", -1}, {"1", 10}}), ally).createAction()->alternativeValue, 0);
}

TEST_F(TriggerTest, AnEnemysCounterAbilityBecomesItsSuperSkill) {
    const auto* counter = trigger({});
    enemyInfo.superSkill = define<SkillMagic>({});
    // The match goes by id alone. Without it this ability would create a plain attack, as in the
    // test above.
    enemyInfo.superSkillCounterAbilityId = counter->id;
    const ActionPtr action = firing(enemy, counter, hero).createAction();
    EXPECT_EQ(action->behavior, enemyInfo.superSkill);
    EXPECT_TRUE(action->isSuperSkill);
}

TEST_F(TriggerTest, ATriggerWithAnUnknownBehaviourWarnsAndDoesNotFire) {
    const auto* broken = trigger({{"name", "こわれた反撃"}, {"behaviorId", 12345}});
    hero->abilities = {LearnedAbility(broken)};
    // Must exist before the check runs, or the warning would be missed.
    const LogCapture log;
    TriggerChecker checker({}, Timing::BEFORE_END_TURN);
    // The broken trigger is used up with an unsuccessful result, so the next check comes back
    // empty instead of meeting it again. It does not count as a firing either.
    EXPECT_FALSE(checker.check()->success);
    EXPECT_FALSE(checker.check().has_value());
    EXPECT_EQ(hero->getTriggerredCount(broken->id), 0);
    EXPECT_TRUE(log.contains("こわれた反撃") && log.contains("12345"));
}

}  // namespace
}  // namespace game
