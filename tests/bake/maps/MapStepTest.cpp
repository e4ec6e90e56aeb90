/*
 * Compiles map scripts and checks the campaign that they make up. The fixture works on a copy of
 * the game's whole content, since names of items, flags, enemies and other maps are looked up
 * there. Some tests compile a trial map of three rooms and look at its rooms and scripts; others
 * add or change maps in the copy and run the check over the entire campaign, searching its
 * collected faults for a text. A small interpreter follows a script through its branches, so that
 * a test can compare what the player would read.
 */
#include "bake/BakeFixture.h"
#include "bake/maps/Campaign.h"
#include "bake/maps/Hooks.h"
#include "bake/maps/MapCompiler.h"
#include "game/model/event/Command.h"
#include "game/model/world/SpotRoute.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bake {
namespace {

using testing::HasSubstr;
namespace cmd = game::cmd;

/// The river cuts B1 in two, and only its lower half leads on to B2.
constexpr const char* THREE_ROOMS = R"(tiles forest2
start A1
rooms A1 B1 B2
  FFFFFFFFF FFFF.FFFF FFFF.FFFF
  F.......F F.......F F.......F
  F........ ........F F.......F
  F.......F F.......F F.......F
  F.......F F~~~~~~~F F.......F
  F.......F F.......F F.......F
  F.......F F.......F F.......F
  F.......F F.......F F.......F
  FFFFFFFFF FFFF.FFFF FFFFFFFFF
)";

/// The game's own content, with one more map.
class MapStepTest : public BakeFixture {
protected:
    MapStepTest() { std::filesystem::copy("content", root / "content", std::filesystem::copy_options::recursive); }

    // Compiles the trial map alone, without the check of the campaign, so flags that nobody sets
    // or places that nobody reaches are not reported here.
    game::MapEventPtr compile(const std::string& statements) {
        put("maps/trial.map", THREE_ROOMS + statements);
        game::MapEventPtr event;
        runJob([&](JobContext& job) {
            Catalogue catalogue(job);
            event = compileFieldMap(catalogue, "maps/trial.map").event;
        });
        return event;
    }

    // Checks the trial map together with all the maps of the copy. A fault anywhere ends up in the
    // text, so "no error" speaks for the whole content. The trial map stays in the folder, also
    // for tests that pass no statements.
    std::string faultsOf(const std::string& statements) {
        put("maps/trial.map", THREE_ROOMS + statements);
        return errorOf([](JobContext& job) {
            Catalogue catalogue(job);
            Campaign(catalogue).check();
        });
    }
};

/// What a script says and sets when those global flags are on and the player gives that answer.
std::string transcriptOf(const game::Script& script, const std::set<int>& flags, int answer) {
    std::string transcript;
    for (std::size_t index = 0; index < script.size() && !script[index]->is<cmd::ScriptEnd>(); ++index) {
        const game::Command& command = *script[index];
        std::string label;
        if (const auto* text = command.as<cmd::ViewText>()) transcript += text->text + ' ';
        if (const auto* set = command.as<cmd::GFlagOn>()) transcript += fmt::format("+{} ", set->flag);
        if (const auto* jump = command.as<cmd::Jump>()) label = jump->label;
        if (const auto* select = command.as<cmd::Select>()) label = select->items[answer].label;
        if (const auto* test = command.as<cmd::IfGFlagOn>(); test && flags.contains(test->flagId)) label = test->label;
        if (const auto* test = command.as<cmd::IfGFlagOff>(); test && !flags.contains(test->flagId))
            label = test->label;
        for (std::size_t at = 0; at < script.size(); ++at) {
            // The loop then goes on with the command after the label. A command that does not jump
            // leaves the label empty.
            if (script[at]->is<cmd::Label>() && script[at]->as<cmd::Label>()->name == label) index = at;
        }
    }
    return transcript;
}

TEST_F(MapStepTest, BranchesMeetAgainAndOnceIsSetOnEveryWayOut) {
    // The script is copied, because the map that holds it is gone at the end of this statement.
    const game::Script script = compile(R"(
define greet word
  : $word
talk sage A1:2,2 signpost as=S once=TOLD_NAME
  if EXIST_PIRUKE !EXIST_YURUBE
    greet one
  elif EXIST_YURUBE
    > two
    end
  else
    choose
      - a
        サーバン: three
      - b
  greet last
)")
                                    ->events.at(0)
                                    ->script;

    // Flag 30 is EXIST_PIRUKE, 110 is EXIST_YURUBE and 63 is TOLD_NAME. The second run leaves the
    // script early through "end", skipping "last", and still sets 63. The last run chooses the
    // empty answer b and goes straight on to the part that all the other branches share.
    EXPECT_EQ(transcriptOf(script, {30}, 0), "[S]\none [S]\nlast +63 ");
    EXPECT_EQ(transcriptOf(script, {30, 110}, 0), "[]\ntwo +63 ");
    EXPECT_EQ(transcriptOf(script, {}, 0), "[member2]\nthree [S]\nlast +63 ");
    EXPECT_EQ(transcriptOf(script, {}, 1), "[S]\nlast +63 ");
}

TEST_F(MapStepTest, RoomsJoinWhereTheirGroundMeetsAndOfferOnlyWhatCanBeWalkedTo) {
    const game::MapEventPtr map = compile("goal B1 up\n");
    const game::Room& divided = *map->rooms.at(1);

    EXPECT_TRUE(map->info.stageClear);
    // The exit is the row in which the open edges of A1 and B1 meet. To the right there is no
    // room, so that side is closed.
    EXPECT_EQ(divided.leftRoute.exit, 2);
    EXPECT_EQ(divided.rightRoute.exit, game::RoomRoute::DISABLE_EXIT);
    EXPECT_EQ(divided.upRoute.type, game::RoomRoute::TYPE_EXIT);
    // The question is whether a party that came in from the given side can walk to this exit. From
    // the left it reaches the top edge, but the river keeps it from the bottom one, which can be
    // used from below alone.
    EXPECT_TRUE(divided.upRoute.isEnable(game::Direction::LEFT));
    EXPECT_FALSE(divided.downRoute.isEnable(game::Direction::LEFT));
    EXPECT_TRUE(divided.downRoute.isEnable(game::Direction::DOWN));
}

TEST_F(MapStepTest, ReportsEveryFaultOfAMapAtItsLine) {
    // All the lines go into one map, and one check must report every fault, so a faulty line may
    // not hide those after it. The indented lines form the script of the "auto" above them. The
    // warp is no fault itself; it is there so that the wait after it can never be reached.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"chest A1 ないもの", "there is no item"},
        {"fight A1 wolf いないもの", "there is no enemy"},
        {"auto - A1", "this would run again and again"},
        {"  > あいうえおかきくけこさしすせそたちつてと", "\"あいうえおかきくけこさしすせそたちつてと\" is longer"},
        {"  > 1/2/3/4/5", "a page has 4 lines"},
        {"  hook gotoHell", "there is no hook"},
        {"  sound silence", "there is no sound"},
        {"  goto nowhere", "the script has no label"},
        {"  raw EventStep stop=1", "the command has no field stop"},
        {"  warp stage1_1 A3", ""},
        {"  wait 1", "after a warp to another map"},
        {"actor - A1 wolf when misspelt", "nothing sets the flag"},
    };
    std::string statements;
    for (const auto& [line, fault] : lines) statements += line + '\n';
    const std::string faults = faultsOf(statements);

    int number = 12;
    for (const auto& [line, fault] : lines) {
        if (++number; !fault.empty()) EXPECT_THAT(faults, HasSubstr(fmt::format("trial.map:{}: {}", number, fault)));
    }
}

TEST_F(MapStepTest, AFaceThatAHookPutsUpStaysForItsPageOnly) {
    const game::Script script = compile(R"(
speaker shy as=ぺけろん
talk - A1:2,2 signpost
  ぺけろん: a
  hook face_piruke_tehehe
  shy: b
  サーバン: c
)")
                                    ->events.at(0)
                                    ->script;
    std::string names;
    for (const game::CommandPtr& command : script) names += std::string(command->name()) + ' ';
    // The first page puts up the speaker's usual face. The hook, shown as Generic, changes it, so
    // the page of "shy" must not put up a face again, or the change would be lost. Before the next
    // speaker the face is taken down.
    EXPECT_THAT(names, HasSubstr("FaceView ViewText Generic ViewText FaceDel ViewText "));
}

TEST_F(MapStepTest, EveryStoryHookIsCalledAndEveryMapThatTheGameLoadsExists) {
    // A name that ends in a star stands for a family of hooks, and a single call such as
    // staff_credit5 is enough for it. Hooks that no script has to call are never listed, even when
    // nothing is called.
    EXPECT_THAT(storyHooksNotCalled({}), testing::IsSupersetOf({"staff_credit*", "check_dog", "transitEnding"}));
    EXPECT_THAT(storyHooksNotCalled({"staff_credit5", "check_dog"}),
                testing::AllOf(testing::Not(testing::Contains("staff_credit*")),
                               testing::Not(testing::Contains("check_dog")), testing::Contains("transitEnding")));
    for (const std::string_view exempt : {"test_make_item", "add_hitogata_*", "dialog_*", "start_stage_*"}) {
        EXPECT_THAT(storyHooksNotCalled({}), testing::Not(testing::Contains(exempt)));
    }

    // From here the copy of the real content is damaged in four places: one hook call is cut out,
    // two maps are removed, and one is replaced by a much smaller one. Each must show up as a
    // fault of its own in a single check.
    const std::filesystem::path gate = root / "content/maps/area5/town5_monstil.map";
    std::stringstream text;
    text << std::ifstream(gate).rdbuf();
    std::string withoutCheck = text.str();
    const std::string check = "  hook check_monster_party\n";
    // If the gate's script no longer held this line, erase would throw and the test would fail
    // here, instead of looking for a fault that was never made.
    withoutCheck.erase(withoutCheck.find(check), check.size());
    put("maps/area5/town5_monstil.map", withoutCheck);
    std::filesystem::remove(root / "content/maps/area3/town3_tadan_b1f.map");
    // These rooms are two high, 18 rows of tiles at most, so row 31, to which the game points,
    // lies outside.
    put("maps/area6/town6_ragadan.map", THREE_ROOMS);
    std::filesystem::remove(root / "content/maps/area4/stage4_12_demo1.map");
    const std::string faults = faultsOf("");
    EXPECT_THAT(faults, HasSubstr("town6_ragadan.map: the game points at tile 1, 31, outside the map"));
    EXPECT_THAT(faults, HasSubstr("the game cannot go on without a map stage4_12_demo1"));
    EXPECT_THAT(faults, HasSubstr("no script calls the story hook check_monster_party"));
    EXPECT_THAT(faults, HasSubstr("the game loads a map town3_tadan_b1f, and none makes it"));
    EXPECT_THAT(faults, testing::Not(HasSubstr("story hook check_dog")));
}

TEST_F(MapStepTest, WhatIsPlacedMustBeReachable) {
    // The boulder stands right behind the entrance of B1, so neither the goal in the upper half
    // nor the chest in B2 can be reached. The chest is given no tile and lands in the middle of
    // its room, 4,4.
    EXPECT_THAT(faultsOf("chest B2 薬草\ngoal B1 up\nactor - B1:1,2 boulder\n"),
                testing::AllOf(HasSubstr(":13: the party cannot get to B2:4,4"), HasSubstr(":14: the party cannot")));
    // The passage comes out below the river, and from there the way leads down to B2.
    EXPECT_EQ(faultsOf("chest B2 薬草\npassage A1:1,1 B1:4,6 down\n"), "no error");
}

TEST_F(MapStepTest, ATapOnAFigureOrAnArrowWalksOverNoStairs) {
    // The way to A1's top row heads up the middle column, onto the stairs, before it turns aside.
    const std::string stairs = "stairs A1:4,1 stairs_up up\n";
    for (const char* figure : {"spring A1:5,1\n", "chest A1:3,1 薬草\n"}) {
        EXPECT_THAT(faultsOf(stairs + figure), HasSubstr("onto the step on A1:4,1: set them apart")) << figure;
    }
    // Apart from them, no walk crosses them; nor on the game's own maps.
    for (const char* figure : {"spring A1:5,6\n", "chest A1:1,6 薬草\n", ""}) {
        EXPECT_THAT(faultsOf(stairs + figure), testing::Not(HasSubstr("onto the step"))) << figure;
    }
    // The way to the right-hand arrow heads up past the stairs below it.
    EXPECT_THAT(faultsOf("stairs A1:7,3 stairs_up up\n"),
                testing::AllOf(HasSubstr("the right arrow of A1 walks from A1:7,"),
                               HasSubstr("onto the step on A1:7,3: set them apart")));
}

TEST_F(MapStepTest, AnArrowPastADoorOpensWithTheDoor) {
    // Only A1:7,2 leads to A1's right-hand exit.
    const std::string door = "talk - A1:7,2 iron_door\n  > 鍵がかかっている。\n";
    EXPECT_THAT(faultsOf(door),
                HasSubstr("the right arrow of A1 is drawn open while the figure on A1:7,2 bars its way"));
    // A sparkle bars its tile as well until it is found, and shows itself only now and then.
    EXPECT_THAT(faultsOf("glint A1:7,2 木の枝\n"), HasSubstr("the figure on A1:7,2 bars its way"));
    // The buried item shows no figure and so bars nothing. "locked" names the exit that it opens
    // and ties the arrow to the door by itself; the third case does the same by hand, with one
    // flag that removes the door and opens the way.
    const char* opened[] = {
        "buried A1:7,2 木の枝\n",
        "locked A1:7,2 iron_door HAS_GENBU_KEY A1 right 扉がひらいた。\n  > 鍵がかかっている。\n",
        "talk - A1:7,2 iron_door when !open\n  set open\nway A1 right when open\n",
        // Somebody beside the way bars nothing, nor does one whom the room's own scene sends away.
        "folk A1:7,1 farmer ハタケ やあ。\n",
        "actor guard A1:7,2 farmer when !gone\nauto - A1 once=gone\n  guard: どうぞ。\n",
    };
    for (const char* statements : opened) {
        EXPECT_THAT(faultsOf(statements), testing::Not(HasSubstr("arrow"))) << statements;
    }
}

TEST_F(MapStepTest, NoWeatherFallsIndoors) {
    // Each map gets a room indoors, A1, and one under the open sky, B1. The check has to judge
    // room by room, so B1 must stay without a fault on the very maps where A1 has one.
    const std::string inn = R"(tiles town fill=_
start A1:4,6 up
rooms A1 B1
  _________ SSSS.SSSS
  WWWWWWWWW S.......S
  W4WW5WW4W S.......S
  WffffffeW S.......S
  WffffhnfW S.......S
  WqfrrrffW S.......S
  WffffffxW S.......S
  WWWWfWWWW S.......S
  WWWWfWWWW SSSS.SSSS
)";
    // The town is misty by its name, the second stage by its fog, and the stage's cellar by being reached from it.
    put("maps/area1/town1_rolan.map", inn + "passage A1:4,7 B1:4,5 down\n");
    put("maps/area1/stage1_2.map", inn + "goal B1 down\ndoorway B1:4,1 cellar A1:4,6 up\n");
    put("maps/area1/cellar.map", inn);
    const std::string faults = faultsOf("");
    for (const std::string_view map : {"town1_rolan", "stage1_2", "cellar"}) {
        EXPECT_THAT(faults, HasSubstr(fmt::format("{}.map: weather falls on this map, and A1 lies indoors", map)));
    }
    EXPECT_THAT(faults, testing::Not(HasSubstr("B1 lies indoors")));
    EXPECT_THAT(faults, testing::Not(HasSubstr("town1_rolan_rooms.map: weather")));
}

TEST_F(MapStepTest, EveryDoorOpensOrAnswersATap) {
    // The two houses have doors of different kinds, D at 2,3 and J at 6,3, and both must be found.
    const std::string street = R"(tiles town fill=F
start A1:4,6 up
rooms A1
  FFFFFFFFF
  FRRR.QQQF
  FRRR.QQQF
  F1D1.3J3F
  F.......F
  F.......F
  F.......F
  F.......F
  FFFFFFFFF
)";
    put("maps/area1/street.map", street);
    const std::string mute = faultsOf("");
    for (const char* door : {"A1:2,3", "A1:6,3"}) {
        EXPECT_THAT(mute, HasSubstr(fmt::format("street.map: the door on {} neither opens nor answers a tap", door)));
    }

    // One says something itself; somebody stands in front of the other.
    put("maps/area1/street.map",
        street + "talk - A1:2,3 nothing\n  > 留守です。\nfolk A1:6,4 farmer ハタケ おれの家だ。\n");
    // Nothing is said about the name of the map, so the doors on the game's own maps have to open
    // or answer as well.
    EXPECT_THAT(faultsOf(""), testing::Not(HasSubstr("the door on")));
}

TEST_F(MapStepTest, EveryTentCaveMouthAndDoorwayOpensOrAnswersATap) {
    // A cave mouth and a doorway in the walls, a tent, below them a deep doorway through to the next room, and a cave
    // mouth that nobody can come to.
    const std::string camp = R"(tiles dunes fill=W
start A1:4,6 up
rooms A1
  WWWWWWWWW
  WDWWSSdSS
  W.......W
  W.VV....W
  W.VV....W
  W.......W
  W.......W
  W.......W
  WWWW.WWWW
rooms A2
  SSSSdSSSS
  SSSSdSSSS
  W.......W
  W.......W
  W.......W
  W.......W
  WWWWWWWWW
  WDWWWWWWW
  WWWWWWWWW
)";
    // Somebody who only stands there, or only comes by, does not answer for it.
    put("maps/area3/camp.map", camp + "actor - A1:1,1 campfire\nauto - A1:6,1 once\n  > 砂ぼこりが舞う。\n");
    const std::string mute = faultsOf("");
    // The tent is two tiles wide, and its fault names the left one, 2,4, although an answer at 3,4
    // is enough, as the second half of the test shows.
    for (const char* way : {"cave mouth on A1:1,1", "doorway on A1:6,1", "tent on A1:2,4"}) {
        EXPECT_THAT(mute, HasSubstr(fmt::format("camp.map: the {} neither opens nor answers a tap", way)));
    }
    // The deep doorway starts at the open edge between the rooms, so it already leads somewhere.
    // The cave mouth at 1,7 has nothing but wall around it.
    EXPECT_THAT(mute, testing::Not(HasSubstr("camp.map: the doorway on A2:4,1")));
    EXPECT_THAT(mute, testing::Not(HasSubstr("camp.map: the cave mouth on A2:1,7")));

    // The tent answers at the right half of its flap too, a figure in front answers for the cave, and the doorway leads
    // on; nor is any such way mute on the game's own maps.
    put("maps/area3/camp.map", camp + R"(talk - A1:3,4 nothing
  > 留守です。
folk A1:1,2 hunter かりうど おれのほら穴だ。
passage A1:6,1 A2:4,3 up
)");
    EXPECT_THAT(faultsOf(""), testing::Not(HasSubstr("neither opens nor answers")));
}

TEST_F(MapStepTest, AStallAnswersATap) {
    // A stall two tiles wide on a market street.
    const std::string market = R"(tiles town fill=F
start A1:4,6 up
rooms A1
  FFFFFFFFF
  FRRR....F
  F1D1.MM.F
  F.......F
  F.......F
  F.......F
  F.......F
  F.......F
  FFFFFFFFF
)";
    // The house needs an answer of its own, or its door would be reported too and the map could
    // never be without a fault below.
    const std::string door = "talk - A1:2,2 nothing\n  > 留守です。\n";
    put("maps/area1/market.map", market + door);
    // One stall gives one fault, at its left tile, while an answer at the right tile or from
    // somebody in front serves both.
    EXPECT_THAT(faultsOf(""), HasSubstr("market.map: the stall on A1:5,2 neither opens nor answers a tap"));

    // It says something itself, or the seller stands in front of it.
    for (const char* answer : {"talk - A1:6,2 nothing\n  > リンゴが山になっている。\n",
                               "folk A1:5,3 farmer ヤオヤ どれも一個八万だよ。\n"}) {
        put("maps/area1/market.map", market + door + answer);
        EXPECT_THAT(faultsOf(""), testing::Not(HasSubstr("market.map"))) << answer;
    }
}

TEST_F(MapStepTest, ALockedDoorSaysHowItOpens) {
    const game::Script script = compile(
                                    "locked B1:4,7 iron_door has_key B1 down カギが合った。\n  > カギがかかっている。\n"
                                    "step - A1:1,1\n  set has_key\n")
                                    ->events.at(0)
                                    ->script;
    std::string names;
    for (const game::CommandPtr& command : script) {
        names += std::string(command->name()) + ' ';
        if (const auto* text = command->as<cmd::ViewText>()) names += text->text + ' ';
    }
    // With the key, the order is sound, text, flag, then the removal of the door. The flag is a
    // local one and opens the way down, so the arrow and the door change together.
    EXPECT_THAT(names, HasSubstr("SePlay ViewText []\nカギが合った。 LFlagOn Generic EventErase "));
    // The text for the opened door is missing after the direction. The indented line is what the
    // closed door says and does not take its place.
    EXPECT_THAT(faultsOf("locked B1:4,7 iron_door has_key B1 down\n  > カギがかかっている。\n"),
                HasSubstr("trial.map:13: locked needs its text"));
}

TEST_F(MapStepTest, SpotsAndTheIndexKnowWhatTheirMapsHold) {
    runJob([](JobContext& job) {
        Catalogue catalogue(job);
        const Campaign campaign(catalogue);
        const game::MapEvent& world = *campaign.world().event;
        // The index is written as text and read back by the game's own parser, so the test sees
        // what the game will see.
        const game::EventIndex index = game::EventIndex::parse(campaign.eventIndex());
        // Looked up by name, so the test does not depend on the number that the flag table gives
        // it.
        const int freedHorse = catalogue.globalFlag("FREED_HORSE", {});

        EXPECT_EQ(world.spots.size(), 72u);
        const game::SpotPtr second = world.getSpotByPoint(4, 413);
        // Both points must lie on a spot, and the lines below read through the first. A failure
        // leaves just this job, after which the test has nothing more to do.
        ASSERT_TRUE(second && world.getSpotByPoint(9, 285));
        EXPECT_EQ(second->stageId, 2);
        EXPECT_TRUE(second->isLocked());
        EXPECT_EQ(second->pirukeExpFlagIds, std::vector{freedHorse});
        EXPECT_EQ(world.routes.at(0)->routePoints.back(), (PointInt{4, 414}));
        EXPECT_EQ(index.treasureBoxIndecies.at("stage1_2.event").flagGifts.at(freedHorse).at(0).item, "CRYSTAL_NORMAL");
        EXPECT_THAT(index.enemyIndecies.at(6), testing::Contains("stage1_5.event"));
    });
}

}  // namespace
}  // namespace bake
