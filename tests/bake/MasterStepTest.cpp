/*
 * Writes small tables, runs all the jobs planned for them, and looks at the outcome as the game
 * sees it: the baked JSON is parsed by the game's own master service and asked for skills,
 * enemies, stages and boxes. Faulty tables are judged by the file and line in the error. The
 * fixture supplies the real job table and one item with id 1, to which the drops, rewards and box
 * candidates of the tests refer. The last test compares the real flag table with the constants in
 * the code's header.
 */
#include "bake/master/MasterStep.h"

#include <gmock/gmock.h>

#include <regex>

#include "bake/BakeFixture.h"
#include "bake/master/FlagNames.h"
#include "bake/master/LoadedMaster.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/stage/Stage.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"
#include "platform/io/Files.h"

namespace bake {
namespace {

class MasterStepTest : public BakeFixture {
protected:
    MasterStepTest() {
        put("master/jobs.tsv", platform::Files::readText("content/master/jobs.tsv"));
        table("ItemInfoUse/a", "id,name\n1,薬草");
    }

    /// Written with commas for tabs.
    void table(const std::string& name, std::string text) const {
        // Every comma turns into a tab, so no cell in these tests can hold a comma of its own. Two
        // commas in a row make an empty cell.
        std::ranges::replace(text, ',', '\t');
        put("master/" + name + ".tsv", text);
    }

    static void bakeAll(JobContext& context) {
        for (const Job& job : planMaster(context)) job.run(context);
    }
};

TEST_F(MasterStepTest, JoinsFilesAndFillsInWhatTheyLeaveOut) {
    // The line break in explain is written as a backslash and an n, since a real one would end the
    // row. It comes out as a real one.
    table("SkillWaza/a",
          "id,name,behaviorType,target:range,correctHit,levelBonus,explain\n"
          "11000,斬る,DAMAGE,SINGLE,,HIT_RATE_ADD:5 STATE_TURN_ADD:1,上\\n下");
    // The second row stops before both br: cells and gets no requirement at all. The third fills
    // one of them, so it has a requirement, in which the empty hpLessThan is 0 and spLessThan, a
    // column that is not there, is 1000.
    table("SkillAbilityParameterChange/a",
          "id,name,br:hpMoreThan,br:hpLessThan\n13000,底力,,30\n13001,怪力\n13002,根性,50,");
    // The remark and the blank line before the header are passed over. Row 3 ends before t:sleep,
    // which counts as an empty cell and gives 0, while the cave file has no t: columns and its
    // enemy gets 100 for both.
    table("EnemyInfo/forest",
          "# a remark\n\nid,name,textureName,t:fire,t:sleep,behaviors,drops\n"
          "1,蛇,snake,0,,11000:3,1:500\n3,蜘蛛,spider,150");
    table("EnemyInfo/cave", "name,id,textureName\n蝙蝠,2,bat");
    // A row without an id adds a floor to the stage above it, so b.event becomes floor 1 of stage
    // 1, counted from 0.
    table("Stage/a", "id,event,reward\n1,a.event,1@2\n,b.event");
    table("ItemInfoTreasureBox/a", "id,name,candidates\n5001,箱,1:2 3:4");
    // The table counts groups from 1: group 2 belongs to the second candidate, "3:4", which the
    // game holds at index 1.
    table("TreasureBoxWeight/a", "box,group,itemInfoId,weight\n5001,2,1,10");
    const std::string baked = runJob(bakeAll).at({false, "_master/master.json"});

    const platform::Runtime runtime;
    game::MasterService& master = game::$master();
    master.parseJson(platform::parseJson(baked, "master.json"));

    const auto& waza = dynamic_cast<const game::SkillWaza&>(*master.getSkillById(11000));
    // A cell written empty is 0 to the game, and only a column that the file leaves out takes the default.
    EXPECT_EQ(std::pair(waza.correctHit, waza.correctImpact), std::pair(0.0, 1.0));
    EXPECT_EQ(waza.maxLevel(), 3);
    EXPECT_EQ(waza.explain, "上\n下");

    const auto requirementOf = [&](int id) {
        return dynamic_cast<const game::SkillAbilityParameterChange&>(*master.getSkillById(id)).battlerRequirement;
    };
    EXPECT_EQ(requirementOf(13000).value().spLessThan, 1000);
    EXPECT_FALSE(requirementOf(13001));
    EXPECT_EQ(std::pair(requirementOf(13002).value().hpLessThan, requirementOf(13002).value().spLessThan),
              std::pair(0, 1000));

    // So a tolerance cell left empty is immune.
    const auto fireAndSleep = [&](int id) {
        const game::Tolerance& tolerance = master.getEnemyById(id)->tolerance;
        return std::pair(tolerance.attribute[game::AttributeId::FIRE], tolerance.state[game::StateId::SLEEP]);
    };
    EXPECT_EQ(fireAndSleep(1), std::pair(0, 0));
    EXPECT_EQ(fireAndSleep(2), std::pair(100, 100));
    EXPECT_EQ(fireAndSleep(3), std::pair(150, 0));
    // Compares addresses: the enemy must point at the very skill that the service hands out, not
    // at a copy.
    EXPECT_EQ(master.getEnemyById(1)->behaviorCandidates.at(0).behavior, &waza);
    EXPECT_EQ(master.getEnemyById(1)->dropItems.at(0).rate, 500);
    EXPECT_EQ(master.getStageById(1)->limitJobRank, -1);
    EXPECT_EQ(master.getStageById(1)->getFloorIndexByEvent("b.event"), 1);

    const auto& groups = master.getItemInfoById<game::ItemInfoTreasureBox>(5001)->candidates;
    EXPECT_EQ(groups.at(1).num, 4);
    EXPECT_EQ(groups.at(1).weights.at(0).weight, 10);
}

TEST_F(MasterStepTest, NamesTheFileAndTheLineOfAFault) {
    table("Stage/a", "id,event\n1,a.event");
    table("Flag/a", "id,name\n7,MET_THE_KING");
    const std::array<const char*, 3> faults[] = {
        {"ItemInfoUse/b", "id,name\n2,水\n\n1,草", "ItemInfoUse/b.tsv:4: .*conflict"},
        {"ItemInfoUse/b", "id,name,prise", "ItemInfoUse/b.tsv:1: .*prise"},
        {"ItemInfoUse/b", "id,name,price\n2,水,1.5", "ItemInfoUse/b.tsv:2: .*whole number"},
        {"ItemInfoUse/b", "id,name,isMaterial\n2,水,no", "ItemInfoUse/b.tsv:2: .*neither true nor false"},
        {"ItemInfoUse/b", "id,name\n2,水,5", "ItemInfoUse/b.tsv:2: 3 cells"},
        {"ItemInfoUse/b", "id,name\n,水", "ItemInfoUse/b.tsv:2: id is missing"},
        {"ItemInfoUse/b", "id,name,target:range\n2,水,EVERYONE", "ItemInfoUse/b.tsv:2: .*no range"},
        {"ItemInfoTreasureBox/b", "id,name\n5001,箱\n1,箱", "ItemInfoTreasureBox/b.tsv:3: .*conflict"},
        {"EnemyInfo/b", "id,name,textureName,drops\n1,蛇,snake,9:500", "EnemyInfo/b.tsv:2: .*no item \"9\""},
        {"EnemyInfo/b", "id,name,textureName,drops\n1,蛇,snake,1", "EnemyInfo/b.tsv:2: drops"},
        {"Stage/b", "id,event\n,b.event", "Stage/b.tsv:2: a floor"},
        {"TreasureBoxWeight/b", "box,itemInfoId,weight\n5009,1,1", "TreasureBoxWeight/b.tsv:2: .*no box"},
        {"SkillMagic/b", "id,name,behaviorType,target:range\n10999,火,DAMAGE,ALL", "jobs.tsv:[0-9]+: .*no magic"},
        {"Flag/b", "id,name\n7,MET_THE_QUEEN", "Flag/b.tsv:2: .*MET_THE_KING"},
        {"Enemies/b", "id", "Enemies/b.tsv: .*no table"},
    };
    for (const auto& [file, text, message] : faults) {
        table(file, text);
        EXPECT_THAT([&] { runJob(bakeAll); }, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(message)));
        // Without this the fault would still be there for the next case, and its message could
        // come first.
        std::filesystem::remove(root / fmt::format("content/master/{}.tsv", file));
    }
}

TEST_F(MasterStepTest, ListsFlagNamesByTheirIds) {
    // The place in the list is the id, so the rows are sorted and the unused ids 0 and 2 are
    // filled with empty names.
    table("Flag/a", "id,name\n3,C\n1,A");
    EXPECT_EQ(runJob(bakeAll).at({false, "_master/flagnames.json"}), R"(["","A","","C"])");
}

TEST(FlagNames, AgreeWithTheConstantsOfTheCode) {
    ContentTree content("content");
    Sources sources(content);
    std::map<int, std::string> names = readFlagNames(sources);

    const std::string header = platform::Files::readText("src/game/model/flag/FlagId.h");
    const std::regex constant(R"(int (\w+) = (\d+);)");
    std::sregex_iterator match(header.begin(), header.end(), constant);
    // If the pattern matched nothing, the loop below would check nothing and the test would pass.
    ASSERT_NE(match, std::sregex_iterator());
    // An id that the table lacks gives an empty name here and so fails the comparison. A name that
    // only the table has is not noticed.
    for (; match != std::sregex_iterator(); ++match) EXPECT_EQ(names[std::stoi(match->str(2))], match->str(1));
}

}  // namespace
}  // namespace bake
