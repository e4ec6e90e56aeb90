/*
 * Covers how jobs are grouped, discovered, drawn and evolved, from the picture book to the recipes
 * of EvolutionHolder. Most answers combine the fixed job catalogue with the player's record:
 * addToRoster makes a job count as got, and the picture book entries decide which evolutions are
 * open. Tests that touch recipes call loadRecipeSkills() first, because the recipes refer to
 * skills by id. Signals are caught by listeners that must be attached before the call that fires
 * them.
 */
#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/util/PlayerMessages.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class JobHelperTest : public FighterTest {
protected:
    /// Every id from which the recipes grant something.
    static void loadRecipeSkills() {
        // Seventy ids in each of five ranges make 140 magic rows and 210 ability rows. The rows
        // hold nothing but an id, which is enough to be found.
        std::vector<MasterRow> skills, abilities;
        for (int offset = 0; offset < 70; ++offset) {
            for (const int first : {10000, 11000}) skills.push_back({{"id", first + offset}});
            for (const int first : {14000, 15000, 16000}) abilities.push_back({{"id", first + offset}});
        }
        loadMaster({{"SkillMagic", skills}, {"SkillAbilityOther", abilities}});
    }

    static std::vector<std::string> refNames(const JobHelper::JobList& jobs) {
        std::vector<std::string> names;
        for (const Job* job : jobs) names.push_back(job->refName);
        return names;
    }
};

TEST_F(JobHelperTest, ThePictureBookIsNumberedBallByBallAndShowsWhatWasGot) {
    JobHelper::initialize();
    const auto sections = JobHelper::getJobVectorWithinBallRank(5);
    std::vector<int> lastNumbers;
    for (const auto& section : sections) lastNumbers.push_back(section.back()->displayJobId);
    // Numbers run on from section to section: the sixth ends at 103 after the fifth ended at 92,
    // so it holds 11 jobs.
    EXPECT_THAT(lastNumbers, ElementsAre(17, 35, 56, 71, 92, 103));

    for (const Job* job : JobHelper::JobList{JobHolder::MAOU, JobHolder::YAJIN, JobHolder::SENSHI, JobHolder::SAMURAI})
        addToRoster(job);
    // At rank 0 the first section is still complete, while later ones shrink to the jobs that were
    // got. Those stay in book order: YAJIN precedes MAOU although MAOU joined first.
    const auto early = JobHelper::getJobVectorWithinBallRank(0);
    ASSERT_EQ(early.size(), 7u);
    EXPECT_EQ(early[0], sections[0]);
    EXPECT_THAT(refNames(early[2]), ElementsAre("SAMURAI"));
    EXPECT_THAT(refNames(early[6]), ElementsAre("YAJIN", "MAOU"));
    EXPECT_EQ(ZukanHelper::gotJobNum(), 4);
}

TEST_F(JobHelperTest, OnlyAFirstUnlockedJobEarnsTheDiscoveryBonus) {
    std::vector<std::string> gains;
    UserData::current().sigChangeExp.add(&owner, [&](int, int amount, const std::string& reason, bool) {
        // Amount and reason are joined without a gap, so "3002種…" below reads as 300 followed by
        // "2種…".
        gains.push_back(std::to_string(amount) + reason);
    });
    // The first SENSHI earns 7 + 100 = 107. Once it is on the roster, the same call passes on the
    // bare 7 with an empty reason.
    JobHelper::checkNewJobAndAddExp(JobHolder::SENSHI, 7);
    addToRoster(JobHolder::SENSHI);
    JobHelper::checkNewJobAndAddExp(JobHolder::SENSHI, 7);
    // MAOU is not on the roster either, yet this call adds no entry to the gains.
    JobHelper::checkNewJobAndAddExp(JobHolder::MAOU);
    // SENSHI is already known, so two of the three count as new. Together they bring 300, not
    // twice the single bonus of 100.
    JobHelper::checkNewJobsAndAddExp({JobHolder::SENSHI, JobHolder::YAJIN, JobHolder::ELEMENTAL_FIRE_PLUS});
    EXPECT_THAT(gains, ElementsAre("107新ジョブ『戦士』発見 (経験値+100)", "7", "3002種の新ジョブを発見(経験値+300)"));
}

TEST_F(JobHelperTest, ReelsHoldDistinctJobsOfOneBall) {
    const auto reel = JobHelper::choiceRandom(5, 10, JobHolder::HERO);
    // Putting the reel into a set drops repeats, so a size of 10 proves ten different jobs.
    EXPECT_EQ(std::set(reel.begin(), reel.end()).size(), 10u);
    for (const Job* job : reel) EXPECT_TRUE(job->ballRank == 5 && job != JobHolder::HERO);
    // Rank 5 has 11 jobs, and leaving out HERO leaves 10. Asking for one more throws; the reel is
    // neither shortened nor filled with repeats.
    EXPECT_THROW(JobHelper::choiceRandom(5, 11, JobHolder::HERO), Error);
}

TEST_F(JobHelperTest, NamesAndFiguresComeFromTheJob) {
    EXPECT_THAT(JobHelper::createName(JobHolder::TOTAL_FIGHTER), testing::MatchesRegex("トータル[0-9]{1,4}"));
    EXPECT_THAT(JobHelper::createName(JobHolder::DRAGON_KNIGHT), testing::StartsWith("ドラナイ"));
    EXPECT_EQ(JobHelper::getJobByImageIndex(53)->refName, "SHOKANSHI");
}

TEST_F(JobHelperTest, TheRecipesLeadToEveryHighClassJobAndNoJobHasTwo) {
    loadRecipeSkills();
    std::set<const Job*> targets, bases;
    for (const Evolution* recipe : EvolutionHolder::getAvailableEvolutions()) {
        targets.insert(recipe->job);
        // insert() reports false for a job seen before, in this recipe or an earlier one. A job
        // that served two recipes would make its evolution ambiguous.
        for (const Job* base : recipe->baseJobs) EXPECT_TRUE(bases.insert(base).second) << base->refName;
        EXPECT_TRUE(ZukanHelper::isLocked(recipe->job));
    }
    EXPECT_THAT(targets, testing::UnorderedElementsAreArray(JobHelper::HIGH_CLASS_JOBS()));
    EXPECT_EQ(EvolutionHolder::getById(1)->skills.size(), 3u);
    EXPECT_EQ(EvolutionHolder::getById(1)->abilities.size(), 2u);
    // 12000 lies in none of the ranges loaded above, and adding it raises an error instead of
    // being ignored.
    EXPECT_THROW(Evolution().addSkill(12000), IllegalOperationError);
}

TEST_F(JobHelperTest, OnlyABallsCreatureAtItsCapEvolvesAndHeroesNeedTheirFlag) {
    loadRecipeSkills();
    const MemberPtr paladin = addToRoster(JobHolder::PALADIN), bought = addToRoster(), young = addToRoster();
    // Each member lacks something different: bought gets no ball id, young has one but no lowered
    // cap, and paladin has both, so only paladin can qualify once flag and job allow it.
    paladin->ballId = young->ballId = 0;
    paladin->setMaxLevel(1);
    bought->setMaxLevel(1);
    EXPECT_THAT(MemberUtil::getMaxLevelAndEvolutionableHitogata(), ElementsAre());
    UserData::current().gflags.set(FlagId::UNLOCK_HERO_AND_KENJA);
    EXPECT_THAT(MemberUtil::getMaxLevelAndEvolutionableHitogata(), ElementsAre()) << "its job is still locked";
    // The entry belongs to the paladin's own job, not to the hero it would become; this was the
    // last condition in the way.
    UserData::current().getZukanItem(paladin->job).doneEvolution = true;
    EXPECT_THAT(MemberUtil::getMaxLevelAndEvolutionableHitogata(), ElementsAre(paladin));
    EXPECT_EQ(MemberUtil::getEvolution(*paladin), EvolutionHolder::HERO());
}

TEST_F(JobHelperTest, TheLockAlertListsTheBaseJobsOfAllRecipes) {
    loadRecipeSkills();
    std::string shown;
    // The listener keeps the text of the latest alert, and only its ending is compared, so the
    // wording before the list of jobs is free to change.
    PlayerMessages::current().sigAlert.add(&owner,
                                           [&](const std::string& message, const std::string&) { shown = message; });
    JobHelper::showJobLockAlert(JobHolder::DARK_MAGICIAN);
    EXPECT_THAT(shown,
                testing::EndsWith(fmt::format("ジョブは「魔法使い」「{}」「{}」です。",
                                              JobHolder::ILLUSIONIST->displayName, JobHolder::ALCHEMIST->displayName)));
}

}  // namespace
}  // namespace game
