/*
 * Builds members through the factories of MemberUtil, JobHelper and RewardMember and checks what
 * each result carries: its level, experience and hit points, the cause stored in ballId, and
 * whether a member comes back at all. A reward member is followed further, from being shown to
 * being entered in the player's record twice over.
 */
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
    // Experience is held at the amount for the cap, level 10, while the hit points follow the
    // displayed level of 40.
    EXPECT_EQ(kid->sumExp, LevelupExp::getCurrentExp(10, kid->job->expType));
    EXPECT_EQ(kid->hp, kid->job->computeParameters(40).maxHp);
    EXPECT_TRUE(kid->hasAbility(16011, 5));
}

TEST_F(ReadyMadeMemberTest, BoughtAndFoundCreaturesRememberTheirOrigin) {
    const MemberPtr bought = JobHelper::createShopMember(JobHolder::SENSHI, {}, true);
    EXPECT_EQ(std::pair(bought->level, bought->ballId), std::pair(5, CreateMemberCause::SHOP));
    const MemberPtr found = JobHelper::createTreasureBoxMember(JobHolder::FUGO, 1, 0);
    // A job whose limit lies below 5 lowers the level of the found creature, so the expected value
    // takes the smaller number.
    EXPECT_EQ(std::pair(found->level, found->ballId),
              std::pair(std::min(5, found->job->levelLimit), CreateMemberCause::TREASURE));
}

TEST_F(ReadyMadeMemberTest, ARepeatedRewardGivesBackTheCreatureItShows) {
    UserData& record = UserData::current();
    const RewardMember reward("たろう");
    const MemberPtr shown = reward.member();
    const size_t before = record.allMembers.size();
    reward.apply(record);
    const int id = shown->memberId;
    // The first apply may itself change the player's experience, so the value is taken between the
    // two calls; the second must leave it alone.
    const int expAfterFirst = record.exp();
    reward.apply(record);
    EXPECT_EQ(reward.member(), shown);
    EXPECT_EQ(record.allMembers.size(), before + 1);
    EXPECT_EQ(shown->memberId, id);
    EXPECT_EQ(record.getMember(id), shown);
    EXPECT_EQ(shown->ballId, CreateMemberCause::BONUS);
    EXPECT_EQ(record.exp(), expAfterFirst);
}

}  // namespace
}  // namespace game
