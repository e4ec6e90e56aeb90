/*
 * Runs script commands on a sketched map and checks what they leave behind in flags, figures,
 * records and popups. A test first sets up the record and adds its events, then enters the map
 * with play or playInStage, and only then runs commands. Scripts that end by themselves go through
 * run; those that need taps or checks halfway go through start, with time advanced by hand, and
 * then finish. State carries over between the commands of one test, so the order of the cases
 * matters in several of them.
 */
#include "game/command/BattleBgHelper.h"
#include "game/command/Flags.h"
#include "game/command/ViewText.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/MasterService.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/UiMessageSet.h"
#include "support/screens/ScriptTest.h"

namespace game {
namespace {

using namespace cmd;
using testing::ElementsAre;
using testing::HasSubstr;

using CommandTest = ScriptTest;

TEST_F(CommandTest, ConditionsJumpOnlyWhenTheyHold) {
    const MemberPtr healer = addMember("にばん", JobHolder::SOURYO);
    healer->learnSkill($master().getSkillById(10000));
    record().setMoney(300);
    record().addItem(1, 1);
    // This creates the entry for item 2 without adding any, so that an entry alone can be shown
    // not to count as having the item.
    record().getOrCreateItem(2);
    record().addClearStageCount(2);
    record().gflags.set(3);
    playInStage(2);
    Flags::setLocal(2);

    // Limits and empty lists are covered too: 300 is enough for a demand of 300 but not of 301,
    // and IfFlags without any flags holds.
    const std::pair<Any, bool> cases[] = {
        {IfGFlagOn{3, "yes"}, true},
        {IfGFlagOff{3, "yes"}, false},
        {IfLFlagOn{3, "yes"}, false},
        {IfLFlagOff{3, "yes"}, true},
        {IfFlags{.label = "yes"}, true},
        {IfFlags{.onGFlags = {3}, .onLFlags = {2}, .label = "yes"}, true},
        {IfFlags{.onGFlags = {3}, .offLFlags = {2}, .label = "yes"}, false},
        {IfMoney{300, "yes"}, true},
        {IfMoney{301, "yes"}, false},
        {IfItemOn{"ID:1", "yes"}, true},
        {IfItemOn{"ID:2", "yes"}, false},
        {IfItemOff{"ID:2", "yes"}, true},
        {IfStageClear{.label = "yes"}, true},
        {IfStageNotClear{.label = "yes"}, false},
        {IfStageClear{3, "yes"}, false},
        {IfStage{2, "yes"}, true},
        {IfSkillLearned{10000, "yes"}, true},
        {IfSkillLearned{10001, "yes"}, false},
    };
    for (const auto& [condition, expected] : cases) {
        // A condition that holds jumps over the first two commands to the label and sets flag 9.
        // One that fails falls through, clears the flag and ends, which also wipes what an earlier
        // case had set.
        run(condition, LFlagOff{9}, ScriptEnd{}, Label{"yes"}, LFlagOn{9});
        EXPECT_EQ(Flags::isLocalOn(9), expected) << makeCommand(condition)->name();
    }
    // The member found by the skill check that held is still remembered, although the check after
    // it found nobody.
    EXPECT_EQ(UiMessageSet::findMemberIndex(), 1);
}

TEST_F(CommandTest, AConversationKeepsTheFiguresStillUpToItsChoice) {
    play();
    const Select choice{.items = {{"あか", "red"}, {"", "none"}, {"あお", "blue"}}, .infoId = 100};
    record().setMoney(4321);
    // Between the first text and the choice lie a face, a flag, a second text and a jump over a
    // ScriptEnd. The figures may only stay still if the look ahead follows that jump instead of
    // reading straight on.
    const auto script =
        start(cmd::ViewText{"一/二"}, FaceView{10}, LFlagOn{1}, cmd::ViewText{"どっち？"}, Jump{"ask"}, Label{"red"},
              Label{"none"}, ScriptEnd{}, Label{"ask"}, choice, Label{"red"}, ScriptEnd{}, Label{"blue"}, LFlagOn{5});
    advance(1);
    EXPECT_FALSE(controller().animateObject);
    phone().tap(Point{160, 200});
    // One tap has to carry the script through to the choice, where the question stays up together
    // with the money.
    advance(1.5);
    EXPECT_TRUE(phone().shows("どっち？") && phone().shows("4321"));
    EXPECT_FALSE(controller().animateObject);

    phone().tap("あお");
    finish(script);
    EXPECT_TRUE(Flags::isLocalOn(5));
    EXPECT_TRUE(controller().animateObject);
    EXPECT_FALSE(phone().shows("どっち？") || phone().shows("4321"));
}

TEST_F(CommandTest, LookingAheadSurvivesALoopAndLeavesStoppedFiguresStopped) {
    game::ViewText::FORCE_NOWAIT() = true;
    play();
    // The end of a conversation sets figures moving again, but here StepStop comes right after it,
    // beyond a jump, and its stop has to last.
    run(cmd::ViewText{"止まれ"}, Jump{"a"}, Label{"a"}, StepStop{});
    EXPECT_FALSE(controller().animateObject);

    // This script never ends, so it is started and not run. Looking ahead from the text meets the
    // same jump again and again without finding a choice; flag 1 shows that the search gave up and
    // the script went on.
    start(cmd::ViewText{"ぐるぐる"}, Jump{"a"}, Label{"a"}, LFlagOn{1}, Jump{"a"});
    advance(2);
    EXPECT_TRUE(Flags::isLocalOn(1));
}

TEST_F(CommandTest, CommandsTakeTheirTime) {
    addEvent(1, {2, 2}, BootCondition::TALK);
    play();
    // The cases share one map and run in this order. A time of 0 means that the script does not
    // wait, even where the effect itself goes on, as with ScreenShake, or where the target does
    // not exist, as with event 99.
    const std::pair<Any, double> cases[] = {
        {Blank{}, 0},
        {Wait{0.5}, 0.5},
        {Encounter{}, 1},
        {FadeOut{}, 0.4},
        {WipeOut{}, 0},
        {FadeIn{}, 0.4},
        {ScreenFlash{.count = 3, .wait = true}, 0.25},
        {ScreenShake{0.2}, 0},
        {EventJump{1, true}, 0.14},
        {EventJump{99, true}, 0},
        {EventRotate{1, 1}, 0.2},
        {EventVibration{1, 2}, 0.5},
        {GhostAnimation{1}, 1.4},
        {ScreenScroll{Direction::RIGHT, 2, 0, true}, 1.35},  // There is only one room that way.
        {Generic{"no_such_hook"}, 0},
        {Generic{"staff_credit8"}, 0},
        {Generic{"wait_making"}, 1.8},
    };
    for (const auto& [command, seconds] : cases) {
        const auto script = start(command);
        int frames = 0;
        // Time is counted in frames of 1/60 second, and 600 frames, or 10 seconds, stop a command
        // that never ends. Even a command of no length takes one frame, which the tolerance of
        // 0.05, or three frames, allows for.
        for (; !script.isCompleted() && frames < 600; ++frames) advance(1.0 / 60);
        EXPECT_GE(frames, 1);
        EXPECT_NEAR(frames / 60.0, seconds, 0.05) << makeCommand(command)->name();
    }
    // Both results are left over from cases above: the ghost animation hid the figure, and the
    // scroll by two rooms stopped at the last one.
    EXPECT_FALSE(events().getEventChara(1)->eventVisible());
    EXPECT_EQ(events().curRoom->x, 1);
}

TEST_F(CommandTest, GatheredMovesStartWithTheNextOneThatWaits) {
    for (const int id : {1, 2, 3}) addEvent(id, {id, 1}, BootCondition::TALK);
    play();
    const auto rowOf = [](int id) { return events().getEventChara(id)->event->y; };
    // The first move is only gathered, and the second, which does not wait, does not set it off.
    // After a whole second figure 1 is still in row 1, while figure 2 has gone from 1 to 2.
    run(EventMove{.id = 1, .direction = Direction::DOWN, .distance = 3, .syncWait = true},
        EventMove{.id = 2, .direction = Direction::DOWN, .distance = 1}, Wait{1});
    EXPECT_THAT((std::array{rowOf(1), rowOf(2)}), ElementsAre(1, 2));

    // This move waits, so it starts the gathered one as well and lasts until both are done: figure
    // 1 goes from row 1 to 4 while figure 3 needs just one step.
    run(EventMove{.id = 3, .direction = Direction::DOWN, .distance = 1, .wait = true});
    EXPECT_THAT((std::array{rowOf(1), rowOf(2), rowOf(3)}), ElementsAre(4, 2, 2));
}

TEST_F(CommandTest, ThePartyMeetsGathersAndFilesDownStairs) {
    addMember("にばん", JobHolder::SOURYO);
    addMember("さんばん", JobHolder::SOURYO);
    addEvent(1, {8, 4}, BootCondition::TALK);
    play();
    // The two end on neighbouring columns, 4 and 5, and face each other.
    run(PlayerMove{.direction = Direction::LEFT, .distance = 3, .wait = true}, ConflictMove{1, 0});
    const Character& met = *events().getEventChara(1);
    EXPECT_THAT((std::array{player().posX, met.posX}), ElementsAre(4, 5));
    EXPECT_THAT((std::array{player().direction(), met.direction()}), ElementsAre(Direction::RIGHT, Direction::LEFT));

    run(GatherAll{});
    for (const auto& follower : controller().followers) EXPECT_EQ(follower->tile(), player().tile());

    run(MovePoint{4, 1}, StairIn{});
    EXPECT_FALSE(player().eventVisible());
    for (const auto& follower : controller().followers)
        EXPECT_TRUE(follower->tile() == player().tile() && !follower->eventVisible());
    // The stairs hide each figure of the party by itself; the map's own switch for showing the
    // player stays on.
    EXPECT_TRUE(MapController::playerVisible());
}

TEST_F(CommandTest, ABlinkEndsAsItBegan) {
    addEvent(1, {2, 2}, BootCondition::TALK);
    play();
    start(EventBlink{1, 0.5});
    // Starting 0.05 seconds in puts each sample in the middle of a tenth, away from the moments of
    // change. The samples fall at 0.05, 0.15 and so on up to 0.55, the last one after the blink of
    // 0.5 seconds has ended.
    advance(0.05);
    std::vector<bool> seen;
    for (int tenth = 0; tenth < 6; ++tenth, advance(0.1)) seen.push_back(events().getEventChara(1)->eventVisible());
    EXPECT_THAT(seen, ElementsAre(true, false, true, false, true, true));
}

TEST_F(CommandTest, AKeyItemAndKeyWaitHoldTheScriptUp) {
    play();
    const auto script = start(GFlagOn{305}, KeyWait{});
    advance(1);
    EXPECT_TRUE(phone().shows("「学者の本」を手に入れた。"));
    phone().tap("OK");
    // The popup is closed, yet two more seconds do not end the script: KeyWait needs a tap of its
    // own.
    advance(2);
    EXPECT_FALSE(script.isCompleted());
    phone().tap(Point{160, 200});
    finish(script);
}

TEST_F(CommandTest, ATreasureIsKeptAtOnceOnlyInATown) {
    record().gflags.set(FlagId::DONE_EXPLAIN_FIND_ITEM);
    for (const int id : {1, 2}) {
        const Treasure purse{.id = id, .treasureType = Treasure::TYPE_MONEY, .money = 70};
        addEvent(id, {id, 1}, BootCondition::TALK, makeScript(OpenTreasure{purse}));
    }
    playInStage(1);
    for (const int id : {1, 2}) {
        // The first purse is opened outside a town and the second in one, on the same map and
        // record.
        record().isTown = id == 2;
        const auto script = events().runScript(events().getEventChara(id)->event);
        advance(1);
        EXPECT_FALSE(events().getEventChara(id)) << "it is gone while its popup is still up";
        phone().tap("OK");
        finish(script);
        // Outside a town the purse is only noted in the state of the stage. The total after the
        // second is 70 and not 140, so the first was never paid out.
        EXPECT_EQ(record().money(), id == 2 ? 70 : 0);
        EXPECT_EQ(record().currentStageState->treasures.isContains("sketch.event", id), id == 1);
    }
}

TEST_F(CommandTest, ABattleCountsAndSetsItsFlagOnlyWhenWon) {
    playInStage(1);
    // The defeat has to come first, since the counts and the flag of a victory would remain and
    // hide whether a defeat changes them.
    for (const bool won : {false, true}) {
        const auto script = start(Battle{.enemyInfoIds = {2, 2}, .enemyInfoIds2 = {1}, .flag = 7, .countDefeat = true});
        ASSERT_TRUE(phone().waitUntil([] { return phone().shows("戦う"); }, 20));
        BattleScene* battle = find<BattleScene>();
        // The result is written straight into the battle, and popping its scene hands control back
        // to the waiting script.
        battle->data->result = won;
        $o()->container()->popScene();
        finish(script);
        EXPECT_EQ(Flags::isLocalOn(7), won);
        // This counts battles, not enemies: one victory adds 1 here, while enemy 2, who appears
        // twice in the first list, adds 2 below, and enemy 1 from the second list adds 1.
        EXPECT_EQ(scene().mapEvent->defeatCount, won ? 1 : 0);
        EXPECT_EQ(record().getDefeatEnemyCount(2), won ? 2 : 0);
        EXPECT_EQ(record().currentStageState->getDefeatEnemyCount(1), won ? 1 : 0);
        EXPECT_EQ($o()->topLayer()->numChildren(), 0) << "the flash is gone";
    }
}

TEST_F(CommandTest, EachStageFightsOnItsOwnGround) {
    struct Case {
        const char* tileSet;
        int stageId;
        std::string_view background;
    };
    const Case cases[] = {
        {"forest2", 1, "battle_bg_forest"},
        {"forest2", 4, "battle_bg_river"},  // the ford: woods on its map, water in its fights
        {"dusk_forest", 6, "battle_bg_dusk_forest"},
        {"wasteland", 106, "battle_bg_wasteland"},
    };
    for (const Case& each : cases) {
        // The map has to be drawn anew before the stage is entered. The first two cases share a
        // tile set and differ only in the stage, so the tile set alone cannot decide the
        // background.
        sketched = maps.draw("sketch", SketchedMaps::openGround(2), each.tileSet);
        playInStage(each.stageId);
        EXPECT_EQ(BattleBgHelper::getName(scene()), each.background) << each.stageId;
    }
}

TEST_F(CommandTest, WhatIsMissingFailsTheScriptAndNamesIt) {
    play();
    const std::pair<Any, const char*> cases[] = {
        {ItemOn{"NO_SUCH_ITEM"}, "NO_SUCH_ITEM"},
        {HitogataSelect{{"NO_SUCH_JOB"}}, "Invalid Job Name:NO_SUCH_JOB"},
        {Select{}, "no answer"},
        {PrevFloor{}, "no such floor"},
        {NextFloor{}, "no such floor"},
        {Generic{"absorb77"}, "Event 77"},
        {Generic{"occur_error"}, "test error!"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_THROW(run(command), Error);
        // Exactly one defect may be reported for each command. Taking the list away also empties
        // it, or the next case would find this one's defect as well.
        EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr(reason)));
        // A failed script must still give control back to the player, and the next case runs on
        // the same map.
        EXPECT_TRUE(controller().playable());
    }
}

}  // namespace
}  // namespace game
