/*
 * Runs single battle actions against fixed numbers: hit and damage formulas, costs and refusals,
 * the choice made by BattleAi, and the battle log. The fixture starts a battle of two members
 * against one slime with the hero's parameters, so that differences come from what a test changes.
 * Most tests define a skill from a master row and pass it to ActionProcessor through act, with the
 * hero as the actor. Where chance matters, the random source is fixed first.
 */
#include "game/model/action/ActionProcessor.h"

#include "game/model/action/BattleAi.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/party/Tactics.h"
#include "game/model/stage/StageState.h"
#include "game/service/LogService.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

class ActionProcessorTest : public FighterTest {
protected:
    ActionProcessorTest() {
        playStage();
        // The slime takes over the hero's naked parameters, and the refresh carries them into the
        // values used in battle. This has to happen before the battle starts.
        slime->nakedParameters = hero->nakedParameters;
        slime->refreshParameters();
        startBattle({hero, ally}, {slime});
    }

    template <class Kind>
    const Kind* skill(const char* type, bool forOpponent, MasterRow row = {}) {
        // The row is a copy, so these entries do not leak into the caller's row. A range given by
        // the test is kept; otherwise the skill aims at a single target.
        row.set("behaviorType", type);
        row.set("target:forOpponent", forOpponent ? "1" : "");
        if (!row.has("target:range")) row.set("target:range", "SINGLE");
        return define<Kind>(row);
    }
    ActionResultPtr act(const Behavior* behavior, BattlerPtr target = {}, bool dryRun = false) {
        return ActionProcessor::process(std::make_shared<Action>(hero, behavior, target), dryRun);
    }
    /// How many of the 101 rolls pass a check.
    int passingRolls(const std::function<bool()>& check) {
        int passing = 0;
        for (int roll = 0; roll <= 100; ++roll) {
            // The half puts each number in the middle of one of 101 equal slices, so every roll
            // from 0 to 100 comes up exactly once, away from rounding at the edges.
            runtime().random().fix({(roll + 0.5) / 101});
            passing += check();
        }
        return passing;
    }

    MemberPtr hero = makeMember();
    MemberPtr ally = makeMember();
    EnemyPtr slime = Enemy::createFromEnemyInfo(&defineEnemy(), 1);
};

TEST_F(ActionProcessorTest, BlowsSpreadAndRollsPassAsTheFormulasSay) {
    EXPECT_EQ(passingRolls([&] { return BattleLogic::checkHit(*hero, *slime); }), 91);
    EXPECT_EQ(passingRolls([&] { return BattleLogic::checkCritical(*hero, *slime); }), 6);
    // The same rate of 30 passes 30 rolls for a state but 31 for death, so the two checks treat
    // their boundary differently.
    EXPECT_EQ(passingRolls([&] { return BattleLogic::checkAddState(*hero, *slime, StateInfoHolder::SLEEP, 30); }), 30);
    EXPECT_EQ(passingRolls([&] { return BattleLogic::checkDeath(*hero, *slime, 30); }), 31);

    slime->parameterWithEffects.physicalDefense = 60;
    std::set<int> damages;
    // The set is ordered, so its first and last elements are the lowest and highest damage drawn.
    // The many rounds are there to reach both ends.
    for (int i = 0; i < 2000; ++i) damages.insert(BattleLogic::calculatePhysicalDamage(*hero, *slime, 100));
    EXPECT_EQ(*damages.begin(), 59);
    EXPECT_EQ(*damages.rbegin(), 80);
}

TEST_F(ActionProcessorTest, MagicIsCutAfterEveryStep) {
    const auto* fire = skill<SkillMagic>("DAMAGE", true, {{"mainValue", 33}, {"attribute", "FIRE"}});
    // A tolerance of 150 turns 31 into 46.5, cut to 46, and the reduction of 2 leaves 44. Later 55
    // times the charge of 1.5 is 82.5, cut to 82. Rounding only at the end could give another
    // result.
    ally->toleranceWithEffects.fire() = 150;
    ally->parameterWithEffects.reduceFire = 2;
    ally->parameterWithEffects.magicalDefense = 0;
    runtime().random().fix({0});
    // 31, 46, 44, 55 at the highest ratio, 82 charged, 73 for a member.
    EXPECT_EQ(BattleLogic::calculateMagicalDamage(*slime, *ally, *fire, 0, 1.5), 73);
}

TEST_F(ActionProcessorTest, EscapeHalvesWithEachEarlierOneAndGrowsFromTheThirdTurn) {
    // Escape fails outright until the battle allows it, whatever the roll.
    EXPECT_FALSE($battle().checkSuccessEscape());
    $battle().enableEscape = true;
    UserData::current().currentStageState->escapeCount = 1;
    $battle().turn = 4;
    EXPECT_EQ(passingRolls([] { return $battle().checkSuccessEscape(); }), 66);
}

TEST_F(ActionProcessorTest, DryRunPredictsWhatARealRunThenDoes) {
    const auto* drain = skill<SkillMagic>("DAMAGE", true, {{"mainValue", 100}, {"consumeSp", 7}, {"absorbHp", 0.5}});
    hero->hp = 10;
    hero->addState(StateInfoHolder::CHARGE, 3);

    // The dry run already reports the defeat, while hp, sp and the charge stay untouched.
    EXPECT_EQ(act(drain, slime, true)->defeatNum(), 1);
    EXPECT_EQ(std::tuple(hero->hp, hero->sp, slime->hp, hero->isNormalCharge()), std::tuple(10, 100, 100, true));
    act(drain, slime);
    // The hero gains 50, half of the 100 hp the slime had, pays 7 sp and uses up the charge.
    EXPECT_EQ(std::tuple(hero->hp, hero->sp, slime->hp, hero->isNormalCharge()), std::tuple(60, 93, 0, false));
    EXPECT_TRUE(UserData::current().currentStageState->useMagic);
}

TEST_F(ActionProcessorTest, RefusedActionsCostNothing) {
    const auto* fire = skill<SkillMagic>("DAMAGE", true, {{"mainValue", 10}, {"consumeSp", 7}});
    const std::pair<const StateInfo*, UseResult> cases[] = {{StateInfoHolder::SLEEP, UseResult::STATE_SLEEP},
                                                            {StateInfoHolder::TIRED, UseResult::STATE_TIRED},
                                                            {StateInfoHolder::SILENCE, UseResult::SEAL_MAGIC}};
    for (const auto& [state, refusal] : cases) {
        hero->addState(state, 3);
        EXPECT_EQ(act(fire)->useResult, refusal);
        // States are cleared each time so that the next refusal comes from its own state and not
        // from an earlier one.
        hero->removeAllState();
    }
    // Nobody has fallen, so a skill that needs a dead battler finds no target.
    EXPECT_EQ(act(skill<SkillMagic>("REVIVE", false, {{"target:forDeadBattler", 1}}))->useResult, UseResult::NO_TARGET);
    EXPECT_EQ(hero->sp, 100);
    // One point short of the cost of 7.
    hero->sp = 6;
    EXPECT_EQ(act(fire)->useResult, UseResult::NOT_ENOUGH_SP);
    EXPECT_EQ(slime->hp, 100);
}

TEST_F(ActionProcessorTest, AvoidTechniqueSetsItsMarkAndPays) {
    act(skill<SkillWaza>("AVOID", false, {{"target:range", "SELF"}, {"consumeHpRate", 0.1}}));
    EXPECT_TRUE(hero->isAvoiding);
    // A rate of 0.1 costs 10 of the hero's 100 hp.
    EXPECT_EQ(hero->hp, 90);
}

TEST_F(ActionProcessorTest, ChooserHealsADyingAllyAndObeysABanOnMagic) {
    const auto* heal = skill<SkillMagic>("HEAL", false, {{"mainValue", 80}, {"consumeSp", 3}});
    const auto* fire = skill<SkillMagic>("DAMAGE", true, {{"mainValue", 500}, {"consumeSp", 3}});
    hero->learnSkill(heal);
    hero->learnSkill(fire);
    // With this much hp the slime survives a single spell, and with nobody hurt the attack is the
    // better choice.
    slime->nakedParameters.maxHp = slime->hp = 1000;
    EXPECT_EQ(BattleAi::choiceAction(hero, Tactics::FULLPOWER)->behavior, fire);

    ally->hp = 10;
    const ActionPtr rescue = BattleAi::choiceAction(hero, Tactics::FULLPOWER);
    EXPECT_EQ(rescue->behavior, heal);
    EXPECT_EQ(rescue->choicedTargetBattler, ally);
    // Both learned skills are magic, so the ban leaves the plain attack even though the ally is
    // still dying.
    EXPECT_EQ(BattleAi::choiceAction(hero, Tactics::RESTRICT_MAGIC)->behavior, SkillHolder::ATTACK());
}

TEST_F(ActionProcessorTest, LogSpellsNamesOutAndKeepsItsNewestEntries) {
    const MemberPtr leader = addToRoster();
    leader->displayName = "たろう";
    UserData::current().addPartyMember(leader);
    // Fills the log to its limit, so the next entry pushes "oldest" out.
    for (std::size_t i = 0; i < LogService::MAX; ++i) $log().add(i == 0 ? "oldest" : "");
    $log().add("member4とsupporter1とmember");
    $log().breakLine();
    $log().breakLine();
    // Only member4 becomes a name; supporter1 and a member without number stay as written. Two
    // line breaks in a row leave one.
    EXPECT_EQ($log().getText(), "たろうとsupporter1とmember\n");
}

}  // namespace
}  // namespace game
