// The diagnosis on the data that the game ships with.

#include "game/model/behavior/SkillUse.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/Job.h"
#include "game/service/diagnose/Diagnosis.h"
#include "support/RunTest.h"
#include "support/rules/RandomBattles.h"

namespace game {
namespace {

class RealDataTest : public RunTest {
protected:
    RealDataTest() {
        enterRealGame();
        // A high rank and a cleared stage 3 lift the opening's limits, so jobs are not replaced
        // and levels are not held low.
        UserData::current().setRank(60);
        UserData::current().addClearStageCount(3);
    }
};

TEST_F(RealDataTest, EveryCreatureHasALineAndOnlySkillsOfItsJob) {
    std::set<const Job*> jobsSeen;
    for (int number = 0; number < 10'000; ++number) {
        const std::string name = fmt::format("なまえ{}", number);
        // The remainder takes the balls in turn, so each one serves an equal share of the names.
        const MemberPtr member = Diagnosis(name, number % CrystalBall::totalNum, /*forReward=*/false).run().member;
        jobsSeen.insert(member->job);
        ASSERT_NE(member->serifu, "") << name;
        // A count of 0 would be a skill foreign to the job, and 2 a doubled candidate.
        for (const LearnedSkillUse& learned : member->skillUses) {
            ASSERT_EQ(std::ranges::count(member->job->useSkillCandidates, learned.skill->id, &Candidate::data), 1)
                << name;
        }
    }
    // Guards the loop itself: names that kept giving the same few jobs would prove little.
    EXPECT_GT(jobsSeen.size(), 70u);
}

TEST_F(RealDataTest, NoTwoJobsSayOrAreToldTheSame) {
    std::set<std::string> texts;
    for (const Job* job : JobHolder::DATAS()) {
        EXPECT_THAT(job->serifu, testing::Not(testing::IsEmpty())) << job->refName;
        // Lines and explanations share one set, so a line that repeats another job's explanation
        // fails as well.
        for (const std::string& line : job->serifu) EXPECT_TRUE(texts.insert(line).second) << line;
        EXPECT_TRUE(job->explain.empty() || texts.insert(job->explain).second) << job->refName;
    }
}

}  // namespace
}  // namespace game
