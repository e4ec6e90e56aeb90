/*
 * Checks when healing items and healing magic may be used and what a use costs, on a party of two
 * whose points start full. The test variants only judge, while the use variants also spend, heal
 * and mark the stage state.
 */
#include "game/model/behavior/SkillMagic.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/item/ItemUseHelper.h"
#include "game/service/item/UseHealMagicHelper.h"
#include "support/rules/RulesTest.h"

namespace game {

class HealingTest : public RulesTest {
protected:
    HealingTest() {
        // Sets current and maximum points to the same value, so each test begins with nobody in
        // need.
        for (const MemberPtr& member : party) {
            member->parameterWithEffects.maxHp = member->hp = 101;
            member->parameterWithEffects.maxSp = member->sp = 50;
        }
    }

    // The party is declared before the two references because members are initialized in order and
    // both refer to its elements.
    const MemberList party{addTestMember(JobHolder::SOURYO), addTestMember(JobHolder::SENSHI)};
    Member& first = *party[0];
    Member& second = *party[1];
};

TEST_F(HealingTest, AnItemIsUsedUpOnlyWhereItHelps) {
    // Starting a stage, even a null one, provides the current stage state whose marks are read
    // below.
    $userData().startStage(nullptr);
    const ItemPtr herb = record().addItem(1, 1);
    EXPECT_EQ(ItemUseHelper::useItem(party, *herb).displayMessage, "HPが減っていないので、\n使う必要がありません。");

    first.hp = 10;
    // One fainted member is enough to refuse the item, although the first could be healed.
    second.isCertainlyDead = true;
    EXPECT_EQ(ItemUseHelper::useItem(party, *herb).displayMessage, "気絶しているメンバーには使えません。");
    second.isCertainlyDead = false;
    EXPECT_TRUE(ItemUseHelper::testUse(party, *herb).isOk());
    EXPECT_EQ(std::tuple(herb->num, first.hp, record().currentStageState->useHeal), std::tuple(1, 10, false));

    EXPECT_TRUE(ItemUseHelper::useItem(party, *herb).isOk());
    // The herb restores 50 points, from 10 to 60, and leaves the full member at 101.
    EXPECT_EQ(std::tuple(herb->num, first.hp, second.hp), std::tuple(0, 60, 101));
    EXPECT_TRUE(record().currentStageState->useHeal);
    EXPECT_EQ(ItemUseHelper::useItem(party, *herb), Result("薬草を持っていません。", 0));

    const ItemPtr water = record().addItem(3, 1);
    EXPECT_EQ(ItemUseHelper::testUse(party, *water).displayMessage, "MPが減っていないので、\n使う必要がありません。");
    first.sp = 0;
    EXPECT_TRUE(ItemUseHelper::useItem(party, *water).isOk());
    EXPECT_EQ(first.sp, 15);
}

TEST_F(HealingTest, MagicNeedsMpAndOneLivingTarget) {
    $userData().startStage(nullptr);
    const auto& magic = dynamic_cast<const SkillMagic&>(*$master().getSkillById(10001));
    EXPECT_FALSE(UseHealMagicHelper::testUse(first, party, magic).isOk());
    // Without a target there is nobody to judge, so full points are no obstacle.
    EXPECT_TRUE(UseHealMagicHelper::testUse(first, std::nullopt, magic).isOk());

    first.hp = 10;
    second.hp = 0;
    second.isCertainlyDead = true;
    EXPECT_EQ(UseHealMagicHelper::useMagic(first, MemberList{party[1]}, magic).displayMessage,
              "気絶しているメンバーには使えません。");
    first.sp = 3;
    // The fainted member alone was refused; beside a hurt living one he no longer blocks the
    // magic. The 3 MP suffice for this cast but not for another.
    EXPECT_TRUE(UseHealMagicHelper::useMagic(first, party, magic).isOk());
    EXPECT_GT(first.hp, 10);
    EXPECT_TRUE(record().currentStageState->useHeal && record().currentStageState->useMagic);
    EXPECT_EQ(UseHealMagicHelper::useMagic(first, party, magic), Result("MPがたりません", 3));
}

}  // namespace game
