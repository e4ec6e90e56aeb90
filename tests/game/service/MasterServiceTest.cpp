/*
 * Loads the master tables and looks records up by id, name and tag, including items that are made
 * from their id alone. The lookup tests read tables that are ready from the start. The load tests
 * write their own install directory and answer web requests from a map, so that damaged tables,
 * newer name packs and failing storage can be played through. A load also begins a background
 * update of the names, which takes effect only after the clock has advanced.
 */
#include "game/model/behavior/SkillHolder.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/job/JobHolder.h"
#include "game/model/stage/Stage.h"
#include "game/model/util/Path.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/Base64.h"
#include "platform/net/HttpClient.h"
#include "support/rules/RulesTest.h"
#include "support/rules/SourceJobs.h"

namespace game {

namespace {

// Keeps order and duplicates, so comparisons with its result also check the order of the records.
std::vector<int> idsOf(const auto& records) {
    std::vector<int> ids;
    for (const auto* found : records) ids.push_back(found->id);
    return ids;
}

using MasterLookupTest = RulesTest;

TEST_F(MasterLookupTest, BuiltInBehavioursComeBeforeTheTables) {
    EXPECT_EQ($master().getSkillById(0), SkillHolder::NO_POSE());
    EXPECT_EQ($master().getBehaviorById(90000), SkillHolder::ATTACK());
    // 90001 and 13001 are ids of learnable skills, listed below, yet this lookup does not give
    // them out.
    EXPECT_EQ($master().getBehaviorById(90001), nullptr);
    EXPECT_EQ($master().getBehaviorById(13001), nullptr);
    EXPECT_EQ($master().getBehaviorById(1)->getName(), "薬草");
    EXPECT_EQ($master().getSkillByRefName("HEAL"), $master().getSkillByName("ヒール"));
    EXPECT_EQ(idsOf($master().getLearnableSkills()),
              (std::vector{90000, 90001, 90003, 14001, 13001, 13501, 16011, 10001, 10014, 11005}));
}

TEST_F(MasterLookupTest, MakesBooksSeedsAndCreaturesFromTheirIds) {
    // The millions add to the level and the rest is the book's id: 1,020,014 gives book 20014 at
    // level 1 + 1 = 2, named "＋1" in the text.
    const auto* book = $master().getItemInfoById<ItemInfoBook>(1'020'014);
    EXPECT_EQ(std::tuple(book->id, book->level(), book->price), std::tuple(20014, 2, 300));
    EXPECT_EQ(book->explain, "ヘルバーニング＋1を覚えることができる");
    // The digits after "ID:" count and the trailing letter is ignored. The same object comes back,
    // so comparing pointers works.
    EXPECT_EQ($master().getItemInfoByRefName("ID:1020014x"), book);
    EXPECT_EQ($master().getItemInfoById(20014)->name, "ヘルバーニングの書");
    EXPECT_EQ($master().getItemInfoById(30014)->explain, "ヘルバーニングの経験値が10増える");
    for (const int unknown : {20999, 30999, 1'030'014, 109'999, 1'000'001, -1}) {
        EXPECT_EQ($master().getItemInfoById(unknown), nullptr) << unknown;
    }
    EXPECT_EQ($master().getItemInfoByRefName(""), nullptr);

    const ItemInfo* atRankOne = $master().getItemInfoById(100'001);
    EXPECT_EQ(atRankOne->explain, "戦士のヒトガタを手に入れることができる");
    record().addExp(240);
    // The price grows with the player's rank. Dividing before multiplying keeps the sum in whole
    // numbers: 500 would become 500 / 5 * 7 = 700.
    EXPECT_EQ($master().getItemInfoById(100'001)->price, atRankOne->price / 5 * 7);
}

TEST_F(MasterLookupTest, ListsStagesByTagAndByWhatIsUnlocked) {
    clearStages({2});
    EXPECT_EQ(idsOf($master().getAllStage("")), (std::vector{1, 2, 3}));
    // Stages 2 and 3 drop out here, whereas getAllStage lists them regardless of progress.
    EXPECT_EQ(idsOf($master().getStage("")), (std::vector{1}));
    EXPECT_EQ(idsOf($master().getStage()), (std::vector{1, 200, 210}));
    EXPECT_EQ(idsOf($master().getAllSubStage()), (std::vector{200, 210}));
}

class MasterLoadTest : public RunTest {
protected:
    // The temporary directory must become the install directory first, because the files that
    // follow are written into it.
    MasterLoadTest() {
        useSourceJobs();
        single<Disk>().installDirectory = _install.path();
        install("_master/master.json", writeJson(testMasterJson()));
        install("_tmx/passages.json", writeJson({{"forest2.png", encodeBase64(Bytes{0, 2, 1, 4, 15, 1, 4, 3, 9})}}));
        install("_master/eventIndex.json", R"([
            {"stage1_1.event": {"rel": ["stage1_2.event"], "2": [0, "YAKUSOU"], "-31": [[1, 500], [2, 3]]}},
            {"1": ["stage1_3.event", "stage1_3_b2f.event", "stage1_1.event", "stage1_3.event"]}])");
        install("_name/names.data", "..[shipped]");
        // Names are indexed by hash: "abc" gives (97 * 31 + 98) * 31 + 99 = 96354. The pair is
        // offset and length, so 2 and 9 cut "[shipped]" out of the data file.
        install("_name/index.json", R"({"96354": [2, 9]})");

        Path::setRemoteBase("https://names.test");
        // Looks the file up at each request by the last part of its address, so a test can change
        // the offer later. A name that is not offered gets a 404.
        HttpClient::current().serve("https://names.test", [this](const HttpRequest& request) {
            const auto served = remoteFiles.find(request.url.substr(request.url.rfind('/')));
            return served == remoteFiles.end() ? HttpResponse{.status = 404}
                                               : HttpResponse{.body = toBytes(served->second)};
        });
    }

    static void install(std::string_view name, std::string_view text) {
        Files::writeText(Files::installed(name), text);
    }

    // Replaces the whole offer. The pack is a 15-character index, then the records, then one
    // closing character, so with five characters of records the matching version is [stamp, 15, 5,
    // 1].
    void offerPack(const std::string& version, const std::string& stamp, const std::string& records) {
        remoteFiles = {{"/names_version.json", version},
                       {"/names_pack_" + stamp + ".data", R"({"96354":[0,5]})" + records + "?"}};
    }

    // The advance gives both downloads time to finish before the result is read. True means that a
    // new pack was taken over.
    bool updateNames() {
        const Future<bool> updated = $master().uniqueNames().update();
        advance(0.2);
        return updated.value();
    }

    static std::vector<std::string> packFiles() {
        std::vector<std::string> names;
        for (const FilePath& path : Files::list(Files::stored("_names"))) names.push_back(path.filename());
        return names;
    }

    std::map<std::string, std::string> remoteFiles;

private:
    TemporaryDirectory _install;
};

TEST_F(MasterLoadTest, ReadsEveryInstalledFile) {
    ASSERT_FALSE($master().load().isFailed());
    EXPECT_EQ($master().getEnemyByName("コウモリ"), $master().getEnemyById(2));
    EXPECT_EQ($master().dailySale().at(1).endStageId, INT32_LARGEST);
    EXPECT_EQ($master().dailySale().at(1).job(), JobHolder::FAIRY);
    EXPECT_EQ(*$master().getTilePassages("forest2.png"), (TilePassages{{260, 3}}));
    // The index lists four events for enemy 1, one of them twice and one a further floor; each
    // stage appears once, in order of first mention.
    EXPECT_EQ(idsOf($master().getStagesByEnemy(1)), (std::vector{3, 1}));

    const TreasureIndex& treasures = $master().getTreasureIndex("stage1_1.event");
    EXPECT_THAT(treasures.rel, testing::ElementsAre("stage1_2.event"));
    EXPECT_EQ(treasures.treasures.at(2).item, "YAKUSOU");
    // Negative keys stand for flags, shifted by one: -31 becomes flag 30.
    EXPECT_EQ(treasures.flagGifts.at(30).at(0).amount, 500);

    EXPECT_EQ($master().uniqueNames().readRecords("abc"), "[shipped]");
    EXPECT_EQ($master().uniqueNames().readRecords("abd"), std::nullopt);
    // The hash runs over UTF-16 units, so the emoji counts as its two surrogates. Hashing code
    // points or UTF-8 bytes would miss the entries of the index.
    EXPECT_EQ(MasterService::calcHashCode("😀あ"), (0xD83D * 31 + 0xDE00) * 31 + 0x3042);
}

TEST_F(MasterLoadTest, AFaultFailsTheLoadAndNamesTheTableAndTheRow) {
    // Row 0 of these array tables holds the column names, so the row in a path is also the row in
    // the message. The treasure boxes are objects without such a row, and their index 0 is
    // reported as row 1.
    const std::pair<const char*, const char*> faults[] = {
        {R"([{"op": "replace", "path": "/ItemInfoShield/2/0", "value": 1001}])",
         "table ItemInfoShield, row 2: ItemInfo.id conflict"},
        {R"([{"op": "replace", "path": "/SkillWaza/1/0", "value": 13001}])",
         "table SkillWaza, row 1: Skill.id conflict"},
        {R"([{"op": "replace", "path": "/ItemInfoUse/1/0", "value": 10001}])",
         "table ItemInfoUse, row 1: Behavior conflict"},
        {R"([{"op": "replace", "path": "/EnemyInfo/2/0", "value": 1}])",
         "table EnemyInfo, row 2: enemyInfo.id conflict"},
        {R"([{"op": "replace", "path": "/Stage/3/0", "value": 2}])", "table Stage, row 3: Stage.id conflict:2"},
        {R"([{"op": "replace", "path": "/Stage/1/0", "value": ""}])", "table Stage, row 1: a floor"},
        {R"([{"op": "replace", "path": "/ItemInfoArmor", "value": [["kind"], ["GUN"]]}])",
         "row 1: 存在しないkindです kind:GUN"},
        {R"([{"op": "replace", "path": "/ItemInfoTreasureBox/0/weights/0/0", "value": 3}])",
         "table ItemInfoTreasureBox, row 1"},
        {R"([{"op": "remove", "path": "/SkillPose"}])", "table SkillPose: it is missing"},
    };
    for (const auto& [patch, message] : faults) {
        // Each patch is applied to a fresh copy of the master data, so the faults do not add up.
        install("_master/master.json", writeJson(testMasterJson().patch(parseJson(patch, "patch"))));
        const Future<> loaded = $master().load();
        ASSERT_TRUE(loaded.isFailed()) << message;
        EXPECT_THAT(loaded.failure().message(), testing::HasSubstr(message));
        // A failed load leaves no half-filled tables to look things up in.
        EXPECT_EQ($master().getSkillById(14001), nullptr);
    }
}

TEST_F(MasterLoadTest, SkipsAbsentItemTablesAndEndsTheStagesAtABlankRow) {
    // The blank row ends the table, so stage 9 behind it must not appear.
    Json master = testMasterJson(R"({"Stage": [{"id": "", "event": ""}, {"id": 9, "event": "late.event"}]})");
    // These item tables may be absent, unlike SkillPose, whose absence fails a load.
    master.erase("ItemInfoShield");
    master.erase("ItemInfoTreasureBox");
    $master().parseJson(master);
    EXPECT_EQ(idsOf($master().getItemsByType<ItemInfoEquip>()), (std::vector{1000, 1001, 2000, 4000}));
    EXPECT_EQ(idsOf($master().getAllStage()), (std::vector{1, 2, 3, 200, 201, 210}));
}

TEST_F(MasterLoadTest, ANewerNamePackReplacesTheOlderOneForGood) {
    offerPack("[7, 15, 5, 1]", "7", "[old]");
    $master().load();
    advance(0.2);
    EXPECT_EQ($master().uniqueNames().readRecords("abc"), "[old]");
    // The same stamp is offered again, so there is nothing to take over.
    EXPECT_FALSE(updateNames());

    // This stamp does not fit into 32 bits and has to survive in the file names and in
    // timestamp().
    offerPack("[1500000000000, 15, 5, 1]", "1500000000000", "[new]");
    EXPECT_TRUE(updateNames());
    EXPECT_THAT(packFiles(),
                testing::ElementsAre("index1500000000000.json", "names1500000000000.data", "version.json"));

    // A separate store, loaded without an update, shows that the new pack is read back from disk.
    UniqueNameStore nextRun;
    nextRun.load();
    EXPECT_EQ(nextRun.readRecords("abc"), "[new]");
    EXPECT_EQ(nextRun.timestamp(), 1.5e12);

    // The stamp is now a string, so the stored version is rejected and the shipped names take
    // over.
    Files::writeText(Files::stored("_names/version.json"), R"(["1500000000000", 15, 5, 1])");
    nextRun.load();
    EXPECT_EQ(nextRun.readRecords("abc"), "[shipped]");
}

TEST_F(MasterLoadTest, ABadNamePackWritesNothing) {
    $master().uniqueNames().load();
    // The pack has 15 + 5 + 1 = 21 characters. The first version adds up to 22; the next three
    // reach 21 but with a negative length, with fractions, or with an index cut short. The rest
    // have a stamp of the wrong type, too few values, a pack that is not served, or no JSON at
    // all.
    for (const char* version : {"[7, 15, 5, 2]", "[7, 15, 7, -1]", "[7, 15, 5.5, 0.5]", "[7, 14, 6, 1]",
                                R"(["7", 15, 5, 1])", "[7]", "[8, 15, 5, 1]", "<html>"}) {
        offerPack(version, "7", "[bad]");
        EXPECT_FALSE(updateNames()) << version;
    }
    EXPECT_THAT(packFiles(), testing::IsEmpty());
    EXPECT_EQ($master().uniqueNames().readRecords("abc"), "[shipped]");
}

TEST_F(MasterLoadTest, AFullStorageStillGivesTheShippedNames) {
    const LogCapture log;
    // Only writes fail, and only from here on, so the files installed by the fixture can still be
    // read.
    single<Disk>().fails = [](FileOperation operation, const FilePath&) { return operation == FileOperation::WRITE; };
    ASSERT_FALSE($master().load().isFailed());
    EXPECT_EQ($master().uniqueNames().readRecords("abc"), "[shipped]");
}

}  // namespace

}  // namespace game
