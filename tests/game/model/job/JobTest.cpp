/*
 * Covers the job catalogue from its text table to the figures and skills a creature gets from it.
 * JobTable turns tab-separated rows into Job objects, JobHolder serves them by id, by name or by a
 * drawn number, and a Job then computes parameters through its growth curves and picks skills. The
 * number-to-job mapping and the curves are compared with fixed values, so a rebalanced table or
 * formula shows up here at once.
 */
#include "game/model/job/Job.h"

#include "game/model/battler/BattlerParameters.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobTable.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class JobTest : public FighterTest {
protected:
    JobTest() {
        std::vector<MasterRow> magics;
        // These seven magics are the ones the skill tests below get back; the skills have to exist
        // in master data to be returned.
        for (const int id : {10000, 10001, 10004, 10025, 10026, 10030, 10031}) magics.push_back({{"id", id}});
        loadMaster({{"SkillMagic", magics}});
    }

    static std::vector<int> skillsAtBirth(const Job& job, int value, int level,
                                          const std::vector<LearnedSkillUse>& owned = {}) {
        std::vector<int> ids;
        for (const LearnedSkillUse& learned : job.choiceUseSkillsWhenCreate(value, level, owned))
            ids.push_back(learned.skillId());
        return ids;
    }
};

TEST(ParameterGrowth, FollowsItsCurveFromStartToGoal) {
    // Every curve starts at 20 and aims for 504 at level 99. The late1 curve lands on 503, so the
    // goal may be missed by one and callers should not compare for equality.
    const std::tuple<const char*, int, int> valuesAt33And99[] = {
        {"normal", 181, 504}, {"early1", 262, 504}, {"early2", 288, 504}, {"early3", 360, 504},
        {"early4", 440, 504}, {"early5", 380, 504}, {"late1", 84, 503},   {"late2", 73, 504},
        {"late3", 37, 504},   {"late4", 21, 504},   {"late5", 47, 504},
    };
    for (const auto& [curve, at33, at99] : valuesAt33And99) {
        const ParameterGrowth growth{20, 504, growthComputeByName(curve).value()};
        EXPECT_THAT((std::array{growth.compute(0), growth.compute(33), growth.compute(99)}),
                    ElementsAre(20, at33, at99))
            << curve;
    }
    // Without a named curve the growth is linear, cut to a whole number and not stopped at 99: 66
    // + 1577 × 130 / 99 = 2136.8, hence 2136. The late5 curve stays at its goal of 1405.
    EXPECT_EQ((ParameterGrowth{66, 1643}.compute(130)), 2136);
    EXPECT_EQ((ParameterGrowth{56, 1405, GrowthCompute::late5}.compute(130)), 1405);
}

TEST_F(JobTest, TheCatalogueHoldsEveryJobOnce) {
    EXPECT_EQ(JobHolder::DATAS().size(), 138u);
    // An id is not a position: id 137 is KEMUKUJARA, while the last entry of the list is TOWN. An
    // id past the end gives null.
    EXPECT_EQ(JobHolder::get(137)->refName, "KEMUKUJARA");
    EXPECT_EQ(JobHolder::get(138), nullptr);
    EXPECT_EQ(JobHolder::DATAS().back(), JobHolder::TOWN);

    EXPECT_EQ(JobHolder::SENSHI->computeParameters(1).maxHp, 39);
    EXPECT_EQ(JobHolder::SENSHI->computeParameters(50).maxHp, 415);
    EXPECT_EQ(JobHolder::ARCHER->computeParameters(99).avoid, 650);
    EXPECT_EQ(JobHolder::ARCHER->computeParameters(99).hit, 780);
    EXPECT_EQ(JobHolder::OUSAMA->computeParameters(99).maxHp, 503);
    EXPECT_THAT(JobHolder::MAOU->useSkillCandidates, ElementsAre(Candidate{10052, 1, 1}, Candidate{10040, 1, 4}));
    EXPECT_EQ(JobHolder::KENJA->maxSkillNum(), 18);
    EXPECT_EQ(JobHolder::SAMURAI->maxSkillNum(), 9);
}

// A change here turns every player's names into other creatures.
TEST_F(JobTest, ANumberAlwaysGivesTheSameJob) {
    // Several numbers sit on borders: 149 and 150 give different jobs, as do 4475 and 4476. 65535
    // is the largest 16-bit value.
    const std::pair<int, const char*> picks[] = {
        {149, "SENSHI"},     {150, "SOURYO"},  {1000, "BUTOKA"}, {4340, "ELEMENTAL_FIRE_PLUS"},
        {4475, "TRICKSTER"}, {4476, "SENSHI"}, {65535, "GORIRA"}};
    for (const auto& [number, refName] : picks) EXPECT_EQ(JobHolder::choice(number)->refName, refName);
}

TEST_F(JobTest, ANewCreatureGetsTheSkillsThatItsValueQualifiesForLastFirst) {
    // A copy, so that the candidate appended below does not end up in the catalogue's own entry.
    Job job = *JobHolder::SOURYO;
    EXPECT_THAT(skillsAtBirth(job, 12, 1), ElementsAre(10001, 10030, 10025, 10000));

    job.useSkillCandidates.push_back({.data = 10031, .rare = 1, .level = 3});
    // The new candidate asks for level 3, so it is absent at level 2 and leads the list at level
    // 3.
    EXPECT_THAT(skillsAtBirth(job, 1, 2), ElementsAre(10000));
    // Six of the seven loaded skills come back. The one left out is 10000, which closes the lists
    // above.
    EXPECT_THAT(skillsAtBirth(job, 0, 3), ElementsAre(10031, 10026, 10004, 10001, 10030, 10025));
    const auto owned = job.choiceUseSkillsWhenCreate(1, 3, {});
    // Skills that are already owned are not handed out again, which leaves only 10030 here.
    EXPECT_THAT(skillsAtBirth(job, 3, 3, owned), ElementsAre(10030));

    EXPECT_EQ(job.getLearnSkill(1, 3), owned.at(0).skillUse());
    // Learning happens exactly at the candidate's level: 3 gives the skill, 4 gives none, and seen
    // from level 2 it is the one skill still ahead.
    EXPECT_EQ(job.getLearnSkill(1, 4), nullptr);
    EXPECT_EQ(job.getLearnFutureSkillCandidates(1, 2).size(), 1u);
}

TEST_F(JobTest, ARowHoldsLinesAndABadOneNamesItsPlace) {
    const auto tableOf = [](const std::string& rows) {
        return JobTable("jobs.tsv", "id\trole\tsp\tatk\tdef\tmatk\tmdef\tspeed\tavoid\thit\thp\tserifu\n" + rows);
    };
    // Everything up to the hp column, ending in a tab, so each case only has to append the hp cell
    // and, if wanted, the spoken lines.
    const std::string start = "1\tHEALER\t0\t0\t0\t0\t0\t0\t0\t0\t";
    // Lines are split at "|", and index 3 with two lines picks the second, as 3 mod 2 = 1 does. A
    // row that ends before this column speaks an empty line.
    EXPECT_EQ(tableOf(start + "9\tやあ|おう").jobs.at(0)->choiceSerifu(3), "おう");
    EXPECT_EQ(tableOf(start + "9").jobs.at(0)->choiceSerifu(3), "");
    for (const std::string& bad : {start + "9 late6", start + "many", start + "9"}) {
        EXPECT_THAT([&] { tableOf(start + "9\n" + bad); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("jobs.tsv:3: ")));
    }
}

TEST_F(JobTest, ADamagedTableIsRefusedByNameInTextThatCanBeShown) {
    // Blank lines and lines starting with # do not count, so such a table is as empty as one with
    // only a header. Bytes that cannot be shown, such as the control character 1B or the cut-off
    // UTF-8 sequence E3 81, appear in the message as escapes, which keeps it printable.
    const std::pair<std::string, std::string> cases[] = {
        {"", "jobs.tsv: holds no job"},
        {"\n# only a note\n", "jobs.tsv: holds no job"},
        {"id\trole\n", "jobs.tsv: holds no job"},
        {"id\trO\x1Ble\xFF\n", "jobs.tsv:1: this table has no column \"rO\\x1Ble\\xFF\""},
        {"id\trole\n1\xE3\x81\tHEALER\n", "jobs.tsv:2: \"1\\xE3\\x81\" is not a whole number"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { JobTable("jobs.tsv", text); }, testing::ThrowsMessage<FormatError>(message)) << text;
}

}  // namespace
}  // namespace game
