#include "game/model/job/JobHelper.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/reward/RewardKinds.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using ReadyMadeMemberTest = FighterTest;

TEST_F(ReadyMadeMemberTest, WithoutARecordedNameNobodyComesFromThePast) {
    EXPECT_EQ(MemberUtil::createPastMemberAtRandom(), nullptr);
}

TEST_F(ReadyMadeMemberTest, TheChildStandsAboveItsLevelCap) {
    loadMaster({{"SkillAbilityOther", {{{"id", 16011}, {"maxLevel", 10}}}}});
    const MemberPtr kid = MemberUtil::createKid();
    EXPECT_EQ(kid->level, 40);
    EXPECT_EQ(kid->maxLevel(), 10);
    EXPECT_EQ(kid->sumExp, LevelupExp::getCurrentExp(10, kid->job->expType));
    EXPECT_EQ(kid->hp, kid->job->computeParameters(40).maxHp);
    EXPECT_TRUE(kid->hasAbility(16011, 5));
}

TEST_F(ReadyMadeMemberTest, BoughtAndFoundCreaturesRememberTheirOrigin) {
    const MemberPtr bought = JobHelper::createShopMember(JobHolder::SENSHI, {}, true);
    EXPECT_EQ(std::pair(bought->level, bought->ballId), std::pair(5, CreateMemberCause::SHOP));
    const MemberPtr found = JobHelper::createTreasureBoxMember(JobHolder::FUGO, 1, 0);
    EXPECT_EQ(std::pair(found->level, found->ballId),
              std::pair(std::min(5, found->job->levelLimit), CreateMemberCause::TREASURE));
}

TEST_F(ReadyMadeMemberTest, ARewardGivesANewCreatureEveryTime) {
    UserData& record = UserData::current();
    const RewardMember reward("たろう");
    const MemberPtr shown = reward.member();
    const size_t before = record.allMembers.size();
    reward.apply(record);
    reward.apply(record);
    EXPECT_EQ(record.allMembers.size(), before + 2);
    EXPECT_EQ(std::ranges::count(record.getAllMembersAsVector(), shown), 0);
}

}  // namespace
}  // namespace game
