/*
 * Checks the records that describe a fusion: which skills and abilities count as new or levelled
 * up, what the base member holds afterwards, and whether an evolved member carries too many
 * skills. No fusion is run. Each test fills the result's fields by hand and then reads the derived
 * lists back.
 */
#include "game/model/result/EvolutionResult.h"
#include "game/model/result/StrengthenResult.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using FusionResultTest = FighterTest;
using testing::ElementsAre;

TEST_F(FusionResultTest, ANewSkillBringsAPointForEachLevelAboveTheFirst) {
    const auto* ability = define<SkillAbilityOther>({});
    StrengthenResult result(makeMember());
    result.skills = {GattaiSkillResult::createBaseSkillResult(LearnedSkill(define<SkillMagic>({})))};
    result.abilities = {GattaiSkillResult::createNewSkillResult(LearnedAbility(ability, 3))};
    // Points count from level 1, so level 3 gives 3 - 1 = 2, and the entry counts as both new and
    // levelled.
    EXPECT_EQ(result.getSkillResult(ability)->addExp(), 2);
    EXPECT_EQ(result.getNewLearnSkillResult(), result.abilities);
    EXPECT_EQ(result.getAddExpSkillResult(), result.abilities);
}

TEST_F(FusionResultTest, WhatBothAMaterialAndALevelUpTeachIsHeldOnce) {
    const auto* magic = define<SkillMagic>({});
    const auto* brought = define<SkillAbilityOther>({});
    const auto* taught = define<SkillAbilityOther>({});
    StrengthenResult result(makeMember());
    result.skills = {GattaiSkillResult::createNewSkillResult(LearnedSkill(magic))};
    result.abilities = {GattaiSkillResult::createNewSkillResult(LearnedAbility(brought, 2))};
    result.levelupResults = {{.level = 2, .addSkillUse = magic, .addAbility = brought},
                             {.level = 3, .addAbility = taught}};
    // The base learns the level-up skills first, so magic is now known three ways yet must come
    // out once. The ability brought keeps the material's level 2.
    for (const Skill* skill : result.getNewSkillByLevelup()) result.base->learnSkill(skill);

    EXPECT_THAT(result.createSkillUses(), ElementsAre(LearnedSkillUse(magic)));
    EXPECT_THAT(result.createAbilities(), ElementsAre(LearnedAbility(brought, 2), LearnedAbility(taught)));
}

TEST_F(FusionResultTest, AnEvolutionMeasuresSkillsAgainstTheNewJob) {
    const MemberPtr material = addToRoster();
    EvolutionResult result(nullptr, makeMember(), {material});
    result.skills.resize(7);
    result.evolutionMember = makeMember(JobHolder::PALADIN);
    // The allowance comes from evolutionMember: a paladin can hold 7 skills but not 13.
    EXPECT_FALSE(result.isOverSkillUseNum());
    result.skills.resize(13);
    EXPECT_TRUE(result.isOverSkillUseNum());

    EXPECT_FALSE(result.containsMissingMember());
    UserData::current().removeMember(material);
    EXPECT_TRUE(result.containsMissingMember());
}

}  // namespace
}  // namespace game
