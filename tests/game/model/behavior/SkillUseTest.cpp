/*
 * Covers the life of a skill from its master row to its use: parsing, cost, permission and choice
 * of targets. The fixture supplies a stage and a member, and the cases change their public fields
 * directly to reach one limit at a time. Costs come from BattleLogic, and checkEnableUsable weighs
 * them against the user's hp or sp and the stage's rules.
 */
#include "game/model/behavior/SkillUse.h"

#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/service/BattleService.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using enum CheckSkillUsableResult;

class SkillUseTest : public FighterTest {
protected:
    // The members below are initialised before this body runs, the stage ahead of the member. A
    // maximum of 155 makes a tenth come to 15.5, which shows how the cost is rounded.
    SkillUseTest() {
        member->parameterWithEffects.maxHp = 155;
        member->sp = 5;
    }

    Stage& stage = playStage();
    MemberPtr member = Member::create("太郎", JobHolder::SENSHI, 10);
};

TEST_F(SkillUseTest, ReadsARowUpToItsFirstEmptyBonus) {
    // The loose cells are deliberate: a number becomes the name "7", an unknown state becomes null
    // and an empty correctHit becomes 0, while the absent attackCorrect stays 1.
    const auto waza = SkillWaza::parse({
        {"id", 11000},
        {"name", 7},
        {"target:range", "RANDOM_16"},
        {"target:forOpponent", true},
        {"behaviorType", "MYORUNE"},
        {"attribute", "ICE"},
        {"state", "NO_SUCH_STATE"},
        {"selfState", "TIRED"},
        {"correctHit", ""},
        {"lb1:type", "ABSORB_VALUE_ADD"},
        {"lb1:value", 0.5},
        {"lb2:type", "NO_SUCH_BONUS"},
        {"lb3:type", ""},
        {"lb4:type", "HIT_RATE_ADD"},
    });
    EXPECT_EQ(waza->name, "7");
    EXPECT_EQ(waza->target.count(), 16);
    EXPECT_TRUE(waza->target.forOpponent && waza->target.forAliveBattler());
    EXPECT_EQ(waza->behaviorType, BehaviorType::MYORUNE);
    EXPECT_EQ(waza->getAttribute(), Attribute::ICE);
    EXPECT_EQ(waza->state, nullptr);
    EXPECT_EQ(waza->selfState, StateInfoHolder::TIRED);
    EXPECT_EQ(waza->correctHit, 0);
    EXPECT_EQ(waza->attackCorrect, 1);
    // Reading stops at the empty lb3, so lb4 is ignored. The unknown type in lb2 still takes up a
    // level: two bonuses above level 1 make 3.
    EXPECT_EQ(waza->maxLevel(), 3);
    EXPECT_EQ(waza->levelBonus[0].bonusType, SkillLevelBonusType::ABSORB_VALUE_ADD);
}

TEST_F(SkillUseTest, LevelsAndAbilitiesCutTheCost) {
    SkillWaza waza;
    waza.consumeHpRate = 0.1;
    waza.levelBonus = {{SkillLevelBonusType::CONSUME_VALUE_DIVEDE, 0.02}};
    // 155 * 0.1 = 15.5 is cut to 15. At level 2 the rate drops by 0.02, and 155 * 0.08 = 12.4
    // gives 12.
    EXPECT_EQ(BattleLogic::getConsumeHp(waza, *member), 15);
    EXPECT_EQ(BattleLogic::getConsumeHp(waza, *member, 2), 12);

    SkillMagic magic;
    magic.consumeSp = 7;
    // No level is passed for the magic, so the learned level 2 counts and just the first bonus
    // applies: 7 - 2 = 5, then half of that.
    magic.levelBonus = {{SkillLevelBonusType::CONSUME_VALUE_SUB, 2}, {SkillLevelBonusType::CONSUME_VALUE_SUB, 2}};
    member->skillUses.emplace_back(&magic, 2);
    member->abilities.push_back(otherAbility("SP_COST_CUT", 0.5));
    EXPECT_EQ(BattleLogic::getConsumeMp(magic, *member), 3) << "2.5 rounds up";
}

TEST_F(SkillUseTest, ATechniqueOnlyHasToLeaveItsUserStanding) {
    SkillWaza waza;
    waza.consumeHpRate = 0.1;
    waza.behaviorType = BehaviorType::HEAL;
    // The ban on healing does not stop a technique, even one that heals.
    stage.restrictHeal = true;
    // The cost is 15, so 16 hp leaves 1 and is enough, while 15 would leave 0 and is refused.
    member->hp = 16;
    EXPECT_EQ(waza.checkEnableUsable(*member), SUCCESS);
    member->hp = 15;
    EXPECT_EQ(waza.checkEnableUsable(*member), SHORT_OF_HP);
}

TEST_F(SkillUseTest, AMagicIsRefusedForTheWeightiestReason) {
    SkillMagic magic;
    magic.consumeSp = 5;
    magic.behaviorType = BehaviorType::HEAL;
    // The sp of 5 exactly meets the cost, which is enough.
    EXPECT_EQ(magic.checkEnableUsable(*member), SUCCESS);

    // From here obstacles pile up and none is taken away, so each new answer proves that its
    // reason outranks all those before it.
    stage.restrictHeal = true;
    EXPECT_EQ(magic.checkEnableUsable(*member), RESTRICT_HEAL);

    const auto pending = std::make_shared<DelayAction>();
    pending->callBattler = member;
    pending->pronounceSkillUse = &magic;
    // The blank action has neither caller nor skill. It must be passed over without hiding the
    // pending one behind it.
    $battle().delayActions = {std::make_shared<DelayAction>(), pending};
    EXPECT_EQ(magic.checkEnableUsable(*member), ALREADY_USED);

    member->sp = 4;
    EXPECT_EQ(magic.checkEnableUsable(*member), SHORT_OF_MP);
    member->addState(StateInfoHolder::SILENCE, 3);
    EXPECT_EQ(magic.checkEnableUsable(*member), SILENT);
    stage.restrictMagic = true;
    EXPECT_EQ(magic.checkEnableUsable(*member), RESTRICT_MAGIC);

    // A plain battler is bound by neither stage restriction, though both are still on.
    const auto stranger = std::make_shared<Battler>();
    stranger->sp = 5;
    EXPECT_EQ(magic.checkEnableUsable(*stranger), SUCCESS);

    // An unrelated action removes nothing, and the second call takes out just the pending one,
    // leaving the blank.
    $battle().removeDelayAction(Action());
    $battle().removeDelayAction(*pending);
    ASSERT_EQ($battle().delayActions.size(), 1u);
    EXPECT_NE($battle().delayActions[0], pending);
}

TEST_F(SkillUseTest, IsAimedAtTheSideAndTheBattlersThatItsTargetNames) {
    const MemberPtr fallen = makeMember();
    startBattle({member, fallen}, {});
    // Death is a flag of its own here, and it moves the battler from the default target to the one
    // for the dead.
    fallen->isCertainlyDead = true;
    const auto candidatesFor = [&](TargetDefinition target) {
        SkillMagic magic;
        magic.target = target;
        return $battle().getTargetCandidates(*member, magic);
    };
    EXPECT_EQ(candidatesFor({}), BattlerList{member});
    EXPECT_EQ(candidatesFor({.forDeadBattler = true}), BattlerList{fallen});
    // The battle began without enemies, so the list is empty and does not fall back to the user's
    // own side.
    EXPECT_EQ(candidatesFor({.forOpponent = true}), BattlerList{});
}

}  // namespace
}  // namespace game
