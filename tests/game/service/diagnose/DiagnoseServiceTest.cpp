/*
 * Checks how a name and a ball become a creature: job, level, individuality, rare ability,
 * knowledge and spoken line. The fixture supplies made-up ability rows and a temporary install
 * directory, into which the cases write records for special names or parts for suggested names.
 * Most creatures are then made through born, which spends no ball, and compared with fixed
 * expectations. Progress in the record matters, since clearing stage 3 and raising the rank both
 * change the outcome.
 */
#include "game/service/diagnose/DiagnoseService.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobType.h"
#include "game/model/member/Member.h"
#include "game/model/util/Lists.h"
#include "game/service/diagnose/AbilityChoicers.h"
#include "game/service/diagnose/ImpressionHelper.h"
#include "game/service/diagnose/Knowledge.h"
#include "game/service/diagnose/NameImpressionHolder.h"
#include "game/service/diagnose/NameNumbers.h"
#include "game/service/diagnose/PersonalityHolder.h"
#include "orvel/assets/UnloadableFiles.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An ability without effect for every id of the life ball's tables.
std::string lifeBallAbilityRows() {
    // The ids are read from the choicers themselves, so a new table entry gets its row without a
    // change here.
    Json rows = Json::array();
    for (const auto& table : {IndividualChoicer(0).elements(), RareSkillChoicer(0).elements()}) {
        for (const auto& entry : table) {
            if (entry.data.data != 14001) rows.push_back({{"id", entry.data.data}, {"maxLevel", 10}});
        }
    }
    return writeJson({{"SkillAbilityOther", rows}});
}

class DiagnoseTest : public RulesTest {
protected:
    // The rows are built before the base class exists, so lifeBallAbilityRows cannot use anything
    // that RulesTest sets up.
    DiagnoseTest() : RulesTest(lifeBallAbilityRows()) { single<Disk>().installDirectory = _install.path(); }

    // The last argument asks for a diagnosis without spending a ball; otherwise a record without
    // balls would give nullptr.
    MemberPtr born(const std::string& name, int ballId = 0) { return service.diagnose(ballId, name, false); }

    void makeSpecial(const std::string& name, const std::string& records) {
        Files::writeText(Files::installed("_name/names.data"), records);
        // The index maps the name's hash code to a start and a length in the data file. Here a
        // single entry spans the whole text.
        const Json index{{std::to_string(MasterService::calcHashCode(name)), {0, records.size()}}};
        Files::writeText(Files::installed("_name/index.json"), writeJson(index));
        // The names have to be loaded again after the files change, or the index from before would
        // still be in use.
        $master().uniqueNames().load();
    }

    void installNameParts(const Json& family, const Json& male, const Json& female, const Json& common) {
        const Json parts{
            {"familyNames", family}, {"maleLastNames", male}, {"femaleLastNames", female}, {"commonLastNames", common}};
        Files::writeText(Files::installed(NameImpressionHolder::FILE_NAME), writeJson(parts));
    }

    DiagnoseService& service = DiagnoseService::current();

private:
    TemporaryDirectory _install;
};

TEST_F(DiagnoseTest, PunctuationDoesNotChangeTheCreature) {
    for (const char* name : {"たろう", "た・ろう", " た=ろ-う_.\t"}) {
        const MemberPtr member = born(name);
        EXPECT_EQ(member->displayName, "たろう");
        EXPECT_EQ(member->job->displayName, "戦士");
        EXPECT_EQ(member->level, 2);
    }
    // Full-width and half-width forms of such marks are left alone, so these names stay different
    // from their plain spelling.
    EXPECT_EQ(DiagnoseService::getDiagnoseName("Ａ＝　･a"), "Ａ＝　･a");
}

TEST_F(DiagnoseTest, TheOpeningReplacesWeakJobs) {
    EXPECT_EQ(born("さくら")->job->displayName, "魔法使い");
    // The job computed in advance is already the weak one. Its replacement happens later in the
    // diagnosis and ends once stage 3 is cleared.
    EXPECT_EQ(service.preComputeJob(0, "さくら"), JobHolder::SLIME);
    clearStages({3});
    EXPECT_EQ(born("さくら")->job->displayName, "スライム");
}

// Players compare names: these values must never change.
TEST_F(DiagnoseTest, NamesKeepTheirCreatures) {
    struct Known {
        const char* name;
        int ballId, jobId, level, skillLearnValue;
        std::vector<int> knowledge;
    };
    const Known KNOWN[] = {
        {"ゆうしゃ", 0, 2, 50, 19, {}},
        {"山田太郎", 1, 20, 50, 10, {}},
        {"Alice", 2, 29, 50, 22, {}},
        {"𠮷田", 3, 68, 70, 10, {}},
    };
    // Without stage 3 weak jobs would be replaced, and without the rank the levels could not reach
    // 50 or 70.
    clearStages({3});
    record().setRank(44);
    for (const Known& known : KNOWN) {
        const MemberPtr member = born(known.name, known.ballId);
        EXPECT_EQ(std::tie(member->job->id, member->level, member->skillLearnValue, member->knowledge),
                  std::tie(known.jobId, known.level, known.skillLearnValue, known.knowledge))
            << known.name;
    }
}

TEST_F(DiagnoseTest, TheLevelCurveLingersInTheMiddle) {
    const auto levelsAt = [&](std::vector<int> bytes) {
        for (int& byte : bytes) byte = service.computeLevel(byte, 0);
        return bytes;
    };
    // The byte runs from 0 to 255 and the starting rank ends at level 5. The steps are uneven: 64
    // to 127 all give 2, 128 to 200 give 3, and 5 needs the very top.
    EXPECT_THAT(levelsAt({0, 64, 127, 128, 200, 254, 255}), ElementsAre(1, 2, 2, 3, 3, 4, 5));
    EXPECT_EQ(born("たろう", 4)->level, 5) << "the soul rank caps a strong ball";
    record().setRank(44);
    EXPECT_THAT(levelsAt({0, 127, 128, 255}), ElementsAre(1, 49, 50, 99));
}

TEST_F(DiagnoseTest, EachBallOffersItsOwnTables) {
    // How many entries, and what they weigh: jobs, individualities, rare abilities.
    const std::array<int, 6> SIZES[] = {{17, 880, 21, 94, 7, 35},     {18, 1050, 40, 108, 15, 63},
                                        {21, 823, 48, 129, 24, 102},  {18, 535, 52, 140, 25, 104},
                                        {24, 1078, 68, 175, 37, 116}, {11, 101, 68, 175, 30, 111}};
    for (int ballId = 0; ballId < std::ssize(SIZES); ++ballId) {
        // The jobs are put into a choicer of their own just to add up their weights, as the other
        // two tables do for themselves.
        WeightedRandomChoicer<const Job*> jobs;
        for (const Job* job : ImpressionHelper::getJobCandidate(ballId)) jobs.add(job, job->weight);
        const IndividualChoicer traits(ballId);
        const RareSkillChoicer rares(ballId);
        EXPECT_EQ((std::array{jobs.length(), jobs.sumWeight(), traits.length(), traits.sumWeight(), rares.length(),
                              rares.sumWeight()}),
                  SIZES[ballId]);
    }
    // Ball 0's individualities weigh 94 in all, so 93 is the last number inside the table and 94
    // the first beyond it, which must still find an entry.
    EXPECT_EQ(choiceIndividual(93, 0)->skillId(), 16042);
    EXPECT_EQ(choiceIndividual(94, 0)->skillId(), 13032);
    // A rare ability needs a seed divisible by 45: 225 is 5 times 45, while 224 gives nothing.
    EXPECT_EQ(choiceRareSkill(225, 0)->skillId(), 16006);
    EXPECT_FALSE(choiceRareSkill(224, 0));
    // The balls are numbered 0 to 5, so 6 has no table and yields no individuality.
    EXPECT_FALSE(choiceIndividual(0, 6));
}

TEST_F(DiagnoseTest, KnowledgeMustBeWorthMoreThanTheSeedsFirstDigits) {
    const Job& priest = *JobHolder::SOURYO;
    // The seed's leading digits are 74, just under the archer's worth of 75, so the archer is
    // learned. With 7506 they are 75, and an equal worth is not enough.
    EXPECT_THAT(choiceKnowledgeId(7488, priest), ElementsAre(JobHolder::ARCHER.id));
    EXPECT_THAT(choiceKnowledgeId(7506, priest), IsEmpty()) << "an archer is worth exactly 75";
    EXPECT_THAT(choiceKnowledgeId(3, priest), IsEmpty());
    EXPECT_THAT(choiceKnowledgeId(23, priest), IsEmpty()) << "townsfolk teach nothing";
}

TEST_F(DiagnoseTest, OnlyADiagnosisThatSpendsABallCounts) {
    // The record holds no ball yet, so a diagnosis that has to pay for one gives no creature.
    EXPECT_EQ(service.diagnose(0, "たろう"), nullptr);
    born("たろう");
    EXPECT_EQ(record().exp(), 0);
    // The free diagnosis must not have entered the name among those already used.
    EXPECT_FALSE(service.check("たろう"));

    record().addItem(5, 2);
    ASSERT_NE(service.diagnose(0, "た・ろう"), nullptr);
    EXPECT_EQ(record().getItemNum(5), 1);
    EXPECT_EQ(record().exp(), 15 + 100) << "the job's rank and its discovery";
    // The list is loaded afresh, so the entry must have been stored, and under the name without
    // its punctuation.
    EXPECT_TRUE(InputNames::load().contains("たろう", JobHolder::SENSHI.id));
}

TEST_F(DiagnoseTest, ARareAbilityIsRememberedUntilTheNextDiagnosisAndDeniedToFixedJobs) {
    // Lengthens the name until its rare seed is divisible by 45, the condition for a rare ability,
    // so the case needs no hard-coded lucky name.
    std::string name = "a";
    while (NameNumbers(name).rareSeed() % 45 != 0) name += "a";
    const MemberPtr lucky = born(name);
    ASSERT_NE(service.lastRareSkill, nullptr);
    EXPECT_TRUE(lucky->hasSkill(service.lastRareSkill));

    // The same lucky name now has a fixed job. It gets no rare ability, and the one remembered
    // from the last diagnosis must be cleared as well.
    makeSpecial(name, R"([{"jobId": 1}])");
    born(name);
    EXPECT_EQ(service.lastRareSkill, nullptr);
}

TEST_F(DiagnoseTest, ASpecialNameFixesWhatItsRecordSays) {
    makeSpecial("たろう", R"([
        {"ballIds": [1], "jobId": 2, "maxLevel": 30},
        {"jobId": 15, "level": 80, "serif": "$townと$town", "skills": [10014, 13001, 777], "individualityId": 13501,
         "individualityLevel": 3, "kokoroeJobIds": [40]}])");
    // Ball 0 is not listed in the first record, so the second applies. During the opening it gives
    // the skills and the level, cut to the job's limit, but not the individuality or the line.
    const MemberPtr early = born("たろう");
    EXPECT_EQ(early->level, early->job->levelLimit);
    EXPECT_EQ(early->skillUses.front().skillId(), 10014);
    EXPECT_FALSE(early->createByUniqueName || early->hasAbility(13501) || early->serifu == "と$town");

    clearStages({3});
    const MemberPtr slime = born("たろう");
    EXPECT_EQ(slime->job, JobHolder::SLIME);
    // Only the first $town in the line is replaced; the second stays as written.
    EXPECT_EQ(slime->serifu, "と$town");
    EXPECT_TRUE(slime->createByUniqueName && slime->hasAbility(13501, 3) && slime->hasAbility(13001));
    EXPECT_THAT(slime->knowledge, ElementsAre(40));

    // Both records fit ball 1, since the second names no balls, and the earlier one wins.
    const MemberPtr priest = born("たろう", 1);
    EXPECT_EQ(priest->job, JobHolder::SOURYO);
    // The record's maxLevel of 30 is a ceiling and not a grant, so the starting rank still holds
    // the level at 5.
    EXPECT_EQ(priest->level, 5);
}

TEST_F(DiagnoseTest, RewardRecordsWaitForRewardsAndDamagedOnesAreIgnored) {
    makeSpecial("たろう", R"([{"jobId": 2, "forReward": true}])");
    // A record meant for rewards is passed over in a normal diagnosis, which gives the name its
    // ordinary job.
    EXPECT_EQ(born("たろう")->job, JobHolder::SENSHI);
    EXPECT_EQ(service.diagnose(0, "たろう", false, true)->job, JobHolder::SOURYO);

    // The closing bracket is missing, so the whole text fails to parse and even its complete first
    // record is ignored.
    makeSpecial("たろう", R"([{"jobId": 2}, 5)");
    EXPECT_EQ(born("たろう")->job, JobHolder::SENSHI);

    // Ball 0 is not among the listed balls, yet its job must still come from the candidates of the
    // record's job type.
    makeSpecial("たろう", R"([{"ballIds": [5], "jobTypeId": 3}])");
    EXPECT_TRUE(contains(getCandidateJob(JobType::HEALER, 0).value(), service.preComputeJob(0, "たろう")));
}

/// The shipped names data, damaged where a special name's entry points.
struct NamesDamage {
    const char* name;
    const char* records;
    /// How much of the data is left.
    double kept = 1;

    // GoogleTest calls this to show a failing parameter by its name.
    friend void PrintTo(const NamesDamage& damage, std::ostream* out) { *out << damage.name; }
};

const NamesDamage NAMES_DAMAGES[] = {
    {"no_json", R"([{"jobId": 2})"},
    {"no_object", "[5]"},
    {"past_the_end", R"([{"jobId": 2}])", 0.5},
};

class DamagedNamesTest : public DiagnoseTest, public testing::WithParamInterface<NamesDamage> {};

TEST_P(DamagedNamesTest, AreAnOrdinaryNameAndNamedToThePlayer) {
    const NamesDamage& damage = GetParam();
    makeSpecial("たろう", damage.records);
    const std::string records = damage.records;
    // The index written by makeSpecial stays as it was. With 0.5 the file keeps 7 of its 14 bytes
    // while the index still promises 14.
    Files::writeText(Files::installed("_name/names.data"),
                     records.substr(0, static_cast<std::size_t>(static_cast<double>(records.size()) * damage.kept)));
    $master().uniqueNames().load();

    // Loading alone does not reveal the damage. An entry is read when its own name is diagnosed,
    // so a name without one leaves the file unreported.
    born("じろう");
    EXPECT_FALSE(UnloadableFiles::current().contains("_name/names.data")) << "a name without entry";
    EXPECT_EQ(born("たろう")->job, JobHolder::SENSHI);
    EXPECT_TRUE(UnloadableFiles::current().contains("_name/names.data"));
}

INSTANTIATE_TEST_SUITE_P(Records, DamagedNamesTest, testing::ValuesIn(NAMES_DAMAGES),
                         [](const testing::TestParamInfo<NamesDamage>& info) { return std::string(info.param.name); });

TEST_F(DiagnoseTest, ACreatureOfAGivenJobKeepsItsNameAndItsJobsLimit) {
    const MemberPtr member = service.debugCreate("た ろう", JobHolder::SENSHI, 99, true);
    // Unlike a diagnosis, this keeps the space in the name. Level 99 is cut to the job's 50, and
    // -1 stands for no ball.
    EXPECT_EQ(std::tie(member->displayName, member->level, member->ballId), std::tuple("た ろう", 50, -1));
    EXPECT_THAT(member->individualities, ElementsAre(choiceIndividual(50 * 256 + 50, 0).value()));
    EXPECT_THAT(service.debugCreate("町", JobHolder::TOWN, 1)->individualities, IsEmpty());

    const std::pair<int, std::string> WORDS[] = {{0, "真面目"}, {36, "勇敢"}, {73, "元気"}, {74, "でくのぼう"}};
    for (const auto& [number, word] : WORDS) EXPECT_EQ(PersonalityHolder::choice({}, number), word);
    // Given a list, the number picks from the list and not from the words directly; even a
    // negative one lands on the sole entry, 36.
    EXPECT_EQ(PersonalityHolder::choice({36}, -5), "勇敢");
    EXPECT_EQ(PersonalityHolder::choiceSafePersonality(10), "個性的");
}

TEST_F(DiagnoseTest, SuggestionsLeaveOutWhatIsTooLongOrInUse) {
    installNameParts({"山"}, {"太 郎"}, {"花"}, {"薫"});
    std::vector<std::string> expected;
    // Repeats act as weights, so a plain random pick prefers full names with a gendered part. The
    // expected order is full names first, then last names, then family names.
    for (const auto& [count, name] : std::vector<std::pair<int, std::string>>{
             {7, "山太 郎"}, {6, "山花"}, {1, "山薫"}, {5, "太 郎"}, {4, "花"}, {1, "薫"}, {3, "山"}}) {
        expected.insert(expected.end(), count, name);
    }
    EXPECT_EQ(service.getRandomNames(), expected);

    // The used name is stored without a space but must still rule out the part written with one. A
    // living creature's display name counts as used too.
    service.add(1, "太郎");
    addTestMember(JobHolder::SENSHI)->displayName = "花";
    // The common name has five characters and is too long both alone and after the family name, so
    // neither form may appear.
    installNameParts({"山"}, {"太 郎"}, {"花"}, {"𠮷𠮷𠮷𠮷田"});
    EXPECT_THAT(ImpressionHelper::getRandomNames(), testing::Each(testing::AnyOf("山太 郎", "山花", "山")));
}

TEST_F(DiagnoseTest, NamePartsAreWalkedInOneShuffledOrder) {
    const std::vector<std::string> parts{"a", "b", "c", "d", "e", "f", "g", "h"};
    installNameParts(parts, parts, parts, parts);
    const std::vector<std::string> walked = NameImpressionHolder().familyNames;
    EXPECT_THAT(walked, testing::UnorderedElementsAreArray(parts));
    EXPECT_NE(walked, parts);
    // A second holder gives the same order, so the shuffle must not depend on the game's random
    // state or on the time.
    EXPECT_EQ(walked, NameImpressionHolder().familyNames);
}

TEST_F(DiagnoseTest, NamePartsThatCannotBeReadSuggestNothingAndAreNamedToThePlayer) {
    // Zero bytes are no valid JSON; the holder must come out empty instead of throwing.
    Files::write(Files::installed(NameImpressionHolder::FILE_NAME), Bytes(64, 0));
    EXPECT_TRUE(NameImpressionHolder().familyNames.empty());
    EXPECT_TRUE(UnloadableFiles::current().contains(NameImpressionHolder::FILE_NAME));
}

}  // namespace
}  // namespace game
