/*
 * Checks what an Action says about itself before it runs and what an ActionResult reports
 * afterwards. Actions pair an actor, who may be absent, with a behavior, and their values depend
 * on the level at which the actor holds the skill. Results are filled by hand with addHit instead
 * of running a battle, so each test decides exactly who was hit and how hard.
 */
#include "game/model/action/Action.h"

#include "game/model/action/ActionResult.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class ActionTest : public FighterTest {
protected:
    static BattlerPtr stranger(std::string name, int hp = 0) {
        auto battler = std::make_shared<Battler>();
        battler->displayName = std::move(name);
        battler->hp = hp;
        return battler;
    }

    static TargetResult& addHit(ActionResult& result, const BattlerPtr& target, int damage = 0) {
        TargetResult& entry = result.targetResults.emplace_back(target);
        entry.isHit = true;
        entry.hpDamage = damage;
        // hp stops at 0 while hpDamage keeps the full blow, so the damage recorded can exceed the
        // hp really lost.
        entry.afterHp = target->hp = std::max(0, target->hp - damage);
        return entry;
    }

    ActionResult resultOf(const Behavior* behavior) const {
        return ActionResult(std::make_shared<Action>(samurai, behavior));
    }

    MemberPtr samurai = Member::create("武蔵", JobHolder::SAMURAI, 10);
};

TEST_F(ActionTest, ExplainsASkillAtAnyLevel) {
    using enum SkillLevelBonusType;
    // The row supplies the value 200 that $pro_value shows; the skill refers to it by its refName.
    loadMaster({{"SkillMagic", {{{"id", 10043}, {"refName", "THUNDER"}, {"mainValue", 200}}}}});
    SkillMagic magic;
    magic.explain = "$value $pro_value $absorb_hp $absorb_mp $count $value";
    magic.mainValue = 80;
    magic.pronounceRefName = "THUNDER";
    magic.absorbHp = 0.25;
    magic.target.range = Range::RANDOM_3;
    magic.stateEffectiveTurn = 3;
    magic.stateChangeRate = 40;
    // The first bonus applies from level 2, the second from level 3 and so on. At level 3 damage
    // and turns have grown, the hit rate follows at level 4, and level 7 has all six.
    magic.levelBonus = {{DAMAGE_OR_HEAL_VALUE_ADD, 10}, {STATE_TURN_ADD, 1}, {ADD_STATE_HIT_RATE_ADD, 5},
                        {PRONOUNCE_MAIN_VALUE_ADD, 50}, {RANDOM_NUM_ADD, 1}, {ABSORB_VALUE_ADD, 0.25}};
    // The samurai holds the skill at level 3, which counts whenever no level is passed.
    samurai->skillUses.emplace_back(&magic, 3);

    Action action(samurai, &magic);
    action.addValue = 7;
    // The text shows 80 + 10 without the addValue of 7, which mainValue below includes to reach
    // 97. Only the first $value is replaced.
    EXPECT_EQ(action.getExplain(), "90 200 25% 0% 3 $value");
    EXPECT_EQ(action.getExplain(7), "90 250 50% 0% 4 $value");
    // Without an actor the explanation stays at the base values, even when a level is given.
    EXPECT_EQ(Action(nullptr, &magic).getExplain(7), "80 200 25% 0% 3 $value");
    EXPECT_EQ(action.mainValue(), 97);
    EXPECT_EQ(action.stateEffectiveTurn(), 4);
    EXPECT_EQ(action.stateChangeRate(), 40);
    EXPECT_EQ(action.getStateChangeRate(4), 45);
    // A window names the level for a skill that no creature holds; the action's own rates stay at their base.
    EXPECT_EQ(Action(nullptr, &magic).levelBonusSum(ADD_STATE_HIT_RATE_ADD, 4), 5);
    EXPECT_EQ(Action(nullptr, &magic).levelBonusSum(ADD_STATE_HIT_RATE_ADD), 0);
    EXPECT_EQ(Action(nullptr, &magic).getStateChangeRate(4), 40);
}

TEST_F(ActionTest, ATechniquesMainValueDependsOnItsTypeAndItsTrigger) {
    SkillWaza waza;
    waza.attackCorrect = 1.35;
    Action action(samurai, &waza);
    // Set from the start, but it has no influence until the action is marked as triggered.
    action.alternativeValue = 30;
    waza.behaviorType = BehaviorType::DAMAGE;
    EXPECT_EQ(action.mainValue(), 1.35);
    waza.behaviorType = BehaviorType::GUARD;
    // A guard gives 1 here where damage gave 1.35, while -1 comes through unchanged.
    EXPECT_EQ(action.mainValue(), 1);
    waza.attackCorrect = -1;
    EXPECT_EQ(action.mainValue(), -1);
    action.isTriggered = true;
    EXPECT_EQ(action.mainValue(), 30);
}

TEST_F(ActionTest, APlainAttackShowsTheEffectOfTheAttackersJob) {
    EXPECT_EQ(Action(samurai, SkillHolder::ATTACK()).effectId(), "slash_normal");
    EXPECT_EQ(Action(Member::create("太郎", JobHolder::SENSHI, 1), SkillHolder::ATTACK()).effectId(), "attack_normal");
    // A battler without a job falls back to the same effect as the SENSHI.
    EXPECT_EQ(Action(stranger("蛇"), SkillHolder::ATTACK()).effectId(), "attack_normal");
    EXPECT_FALSE(Action(samurai, SkillHolder::WAIT()).hasEffect());
}

TEST_F(ActionTest, ABattlerHitSeveralTimesCountsOnce) {
    SkillMagic magic;
    magic.displayMessage = "$subjectは$targetを狙った！$target";
    UserData::current().addMember(samurai);
    UserData::current().setPartyMemberId(0, samurai->memberId);
    ActionResult result = resultOf(&magic);
    // With no targets recorded the name is empty.
    EXPECT_EQ(result.targetName(), "");

    const BattlerPtr snake = stranger("蛇", 25);
    // The hits take 20, 5 and 0 of the snake's 25 hp. The real total is therefore 25 and not 60,
    // and although two entries end at 0 hp, it counts as one defeat.
    for (int hit = 0; hit < 3; ++hit) addHit(result, snake, 20);
    EXPECT_EQ(result.displayMessage(), "member1は蛇 を狙った！$target");
    EXPECT_EQ(result.defeatNum(), 1);
    EXPECT_EQ(result.realTotalDamage(), 25);
    // Only the snake has been hit so far; the change is reported once a member is among the
    // targets.
    EXPECT_FALSE(result.isChangeMemberStatus());

    addHit(result, samurai, 1);
    // A second, different battler turns the name into the first one's followed by 達.
    EXPECT_EQ(result.targetName(), "蛇 達");
    EXPECT_TRUE(result.isChangeMemberStatus());
}

TEST_F(ActionTest, TheResultsOfACheerMergeByBattler) {
    const BattlerPtr fallen = stranger("次郎");
    ActionResult healing = resultOf(SkillHolder::NONE());
    addHit(healing, samurai).hpHeal = 10;
    ActionResult more = resultOf(SkillHolder::NONE());
    // isHit is not set here, so the revived battler counts as missed and still appears among the
    // hit and revived.
    more.targetResults.emplace_back(fallen).isRevive = true;
    addHit(more, samurai).addSp = 4;
    more.consumedSp = 2;
    more.addPirukeSkillPoint = 9;

    healing.merge(more);
    // The samurai's two entries become one holding both the heal of 10 and the 4 sp. The fallen
    // battler, known only to the second result, is appended after it.
    EXPECT_THAT(healing.targetResultHeal(), ElementsAre(10, 0));
    EXPECT_THAT(healing.targetResultAddSp(), ElementsAre(4, 0));
    EXPECT_THAT(healing.missTargets(), ElementsAre(fallen));
    EXPECT_THAT(healing.hitAndReviveTargets(), ElementsAre(samurai, fallen));
    EXPECT_EQ(healing.consumedSp, 2);
    // merge carries over the consumed sp but not these points.
    EXPECT_EQ(healing.addPirukeSkillPoint, 0);
}

}  // namespace
}  // namespace game
