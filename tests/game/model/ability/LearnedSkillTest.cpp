/*
 * Covers what a learned skill derives from its experience and level: the level itself, the values
 * of its ability, and the name and explanation shown to the player. Each test defines skills from
 * small master rows and reads the results back.
 */
#include "game/model/ability/SkillUtil.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using LearnedSkillTest = FighterTest;

TEST_F(LearnedSkillTest, TheLevelFollowsTheExperienceUpToTheSkillsHighest) {
    LearnedSkill skill(define<SkillAbilityOther>({}));
    // Level 2 starts at 1 and spans 2, so 2 points give 1 gained. Level 9 runs from 39 to 54, and
    // at the highest level both numbers are 0.
    for (const auto [exp, level, gained, span] :
         {std::array{-1, 1, -1, 1}, {0, 1, 0, 1}, {2, 2, 1, 2}, {53, 9, 14, 15}, {54, 10, 0, 0}}) {
        skill.exp = exp;
        EXPECT_EQ(std::tuple(skill.level(), skill.curExp(), skill.nextLevelupExp()), std::tuple(level, gained, span));
    }

    // Level 5 begins at 10 points, so 12 is cut to 10. Adding the largest int to that must not
    // wrap around either.
    LearnedSkill fiveLevels(define<SkillAbilityOther>({{"maxLevel", 5}}), 12);
    EXPECT_EQ(fiveLevels.exp, 10);
    fiveLevels.addExp(INT32_LARGEST);
    EXPECT_EQ(fiveLevels.exp, 10);
}

TEST_F(LearnedSkillTest, TheTwoKindsOfValueListTreatZeroAndTheirEndDifferently) {
    // The first kind keeps the 0, skips the blank and repeats its last value past the end. The
    // triggered kind drops the 0 too, so level 2 reads 2.5, cut to 2 as a limit, and level 3 has
    // nothing.
    const MasterRow row{{"1", 0}, {"2", ""}, {"3", 1.5}, {"4", 2.5}, {"rate", -1}, {"limit", -1}};
    const auto* other = define<SkillAbilityOther>(row);
    EXPECT_THAT(other->values, testing::ElementsAre(0, 1.5, 2.5));
    EXPECT_EQ(LearnedAbility(other, 5).otherTypeValue(), 2.5);

    const LearnedAbility trigger(define<SkillAbilityTriggered>(row), 2);
    EXPECT_EQ(trigger.rate(), 2.5);
    EXPECT_EQ(trigger.getLimit(), 2);
    EXPECT_TRUE(std::isnan(trigger.getRate(3)));
    EXPECT_EQ(trigger.getLimit(3), 0);
}

TEST_F(LearnedSkillTest, NameAndExplanationShowTheLevel) {
    const auto* strong = define<SkillAbilityParameterChange>({{"name", "力持ち"},
                                                              {"explain", "攻撃力が$value倍 $value"},
                                                              {"bp:physicalAttack", 10},
                                                              {"isIndividuality", true}});
    EXPECT_EQ(LearnedAbility(strong).name(), "力持ち");
    EXPECT_EQ(LearnedAbility(strong, 3).name(), "力持ち＋2");
    // Three levels of 10 percent make 1.3, and only the first $value is replaced.
    EXPECT_EQ(LearnedAbility(strong, 3).explain(), "攻撃力が1.3倍 $value");
    EXPECT_EQ(LearnedAbility(define<SkillAbilityTolerance>({{"explain", "$value倍"}, {"t:burn", -15}})).explain(),
              "0.85倍");
}

TEST_F(LearnedSkillTest, SpecialEffectsKeepTheirIdsAcrossTheGap) {
    EXPECT_EQ(abilityOtherTypeByName("DAMAGE_UP"), AbilityOtherType::DAMAGE_UP);
    EXPECT_EQ(abilityOtherTypeByName(""), std::nullopt);
    EXPECT_EQ(abilityOtherTypeById(34), std::nullopt);
    EXPECT_EQ(abilityOtherTypeById(41), std::nullopt);
    EXPECT_FALSE(SkillUtil::isLearnableSkill(otherAbility("SKILL_LEARN_MATERIAL", 1).skill));
    EXPECT_TRUE(SkillUtil::isLearnableSkill(otherAbility("EXP_UP", 1).skill));
}

}  // namespace
}  // namespace game
