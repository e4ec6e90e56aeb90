/*
 * Plays scripted events on a sketched field map. A test shapes `sketched`, the record and the
 * events first, since play() builds the running map from them, and only then drives it by walking,
 * running scripts or leaving rooms. What happened is read back from the flags and items of the
 * record, from the event characters on the map and from the content faults gathered in `defects`.
 * Scripts take game time, so futures are finished or time is advanced before their effects are
 * checked.
 */
#include "game/command/CommandUtil.h"
#include "game/command/scripts/ScriptUtil.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/UserDataService.h"
#include "game/tmx/TmxMap.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

using EventControllerTest = FieldMapTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(EventControllerTest, AnEventIsPresentWhileAllItsRequirementsHold) {
    // The place of a row is also the id and the column of its event, so the number printed on a
    // failure leads back to the row. Flags 0 and 1 of the map are not set by this test: the rows
    // expect 0 to count as on and 1 as off right after the start.
    const std::pair<EventRequirement, bool> cases[] = {
        {{.gFlagOn = {true, 600}}, true},
        {{.gFlagOn = {true, 600}, .gFlagOff = {true, 600}}, false},
        {{.lFlagOn = {true, 0}, .lFlagOff = {true, 1}}, true},
        {{.lFlagOn = {true, 1}}, false},
        {{.stageCleared = {true, 7}}, true},
        {{.stageNotCleared = {true, 7}}, false},
        {{.mission = {true, "any"}}, false},
        {{.stageClear = true}, true},  // In a town neither of these two counts.
        {{.stageNotClear = true}, true},
    };
    // Both must be in the record before play(), because presence is checked straight after it
    // without another step of time.
    record().gflags.set(600);
    record().stageClearCount[7] = 1;
    for (int id = 0; id < std::ssize(cases); ++id)
        addEvent(id, {id, 0}, BootCondition::TALK).requirement = cases[id].first;
    play();
    for (int id = 0; id < std::ssize(cases); ++id)
        EXPECT_EQ(events().getEventChara(id) != nullptr, cases[id].second) << id;
}

TEST_F(EventControllerTest, PlacedObjectsBecomeEventsInTheirOrder) {
    sketched->doors = {{5, 4, 2}};
    sketched->treasures = {{.id = 1, .x = 1, .y = 1, .treasureType = Treasure::TYPE_MONEY, .money = 5}};
    sketched->battles = {{.x = 12, .y = 1, .stageCleared = true},
                         {.x = 13, .y = 1, .imageId = -1, .hpCorrection = 1.5}};
    sketched->warpPoints = {{.x = 2, .y = 2, .event = "sketch.event"}};
    play();

    std::vector<std::string> made;
    // Joining id, boot condition and image in one string lets a single comparison check the order
    // as well as the values.
    for (const EventPtr& event : scene().mapEvent->events)
        made.push_back(fmt::format("{} {} {}", event->id, event->boot, event->imageId));
    // Ids count down from -1, apart from the positive ids that tests give to their own events. The
    // door comes first, so -1 is the id asked for below.
    EXPECT_THAT(made, ElementsAre("-1 TALK 94", "-2 TALK 4", "-3 AUTO 16", "-4 CONFLICT -1"));
    const auto* fight = scene().mapEvent->events[2]->script.back()->as<cmd::Battle>();
    EXPECT_EQ(fight->bgm, "bgm_strong_enemy.mp3");
    EXPECT_FALSE(fight->enableEscape);

    // The first walk has no item 1004 and the door stays. With one in the bag the same walk
    // removes it, and the count is still 1 afterwards, so opening does not use the item up.
    walkTo({5, 4});
    EXPECT_TRUE(events().getEventChara(-1));
    record().addItem(1004, 1);
    walkTo({5, 4});
    EXPECT_FALSE(events().getEventChara(-1));
    EXPECT_EQ(record().getItemNum(1004), 1);
}

TEST_F(EventControllerTest, OneScriptRunsAtATimeAndJumpsToTheLastLabelOfAName) {
    play();
    // Counting from zero, the first jump passes over flag 601 at 2 and goes on from the label at
    // 3. The jump to "none" finds no label and simply falls through to 602, and the end at 6 keeps
    // 603 from being set.
    const Future<> run = events().runScript(
        ScriptUtil::createEvent(makeScript(cmd::Jump{"a"}, cmd::Label{"a"}, cmd::GFlagOn{601}, cmd::Label{"a"},
                                           cmd::Jump{"none"}, cmd::GFlagOn{602}, cmd::ScriptEnd{}, cmd::GFlagOn{603})));
    // Started while the first script is still under way. It is refused, not queued, so 604 stays
    // off even after the first one has finished.
    const Future<> second = events().runScript(ScriptUtil::createEvent(makeScript(cmd::GFlagOn{604})));
    EXPECT_FALSE(controller().playable());
    // 1 is the place of the first label "a" in the script, although the jump itself lands on the
    // later one.
    EXPECT_EQ(events().getIndexAtLabel("a"), 1);
    finish(run);

    EXPECT_EQ(second.failure().message(), "running");
    for (const int flag : {601, 602, 603, 604}) EXPECT_EQ(record().gflags.get(flag), flag == 602) << flag;
    EXPECT_TRUE(controller().playable());
    EXPECT_TRUE(record().needFullSave);
}

TEST_F(EventControllerTest, NeitherAFailingNorAnEmptyAutoEventStrandsThePlayer) {
    // No script is passed, so this event has nothing to run and must still hand control back.
    addEvent(1, {0, 0}, BootCondition::AUTO);
    // The screen is faded out before command 1 fails on emotion 99, which is the worst moment to
    // stop: the player must be able to walk again all the same.
    addEvent(2, {1, 0}, BootCondition::AUTO,
             makeScript(cmd::FadeOut{}, cmd::PlayerEmotion{.emotion = 99}, cmd::GFlagOn{601}));
    play();
    advance(2);

    // Commands are counted from zero, so the emotion after the fade is command 1. The exchange
    // takes the expected report out and leaves the list empty.
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr("sketch.event: event 2, command 1")));
    EXPECT_FALSE(record().gflags.get(601));
    walkTo({6, 6});
    EXPECT_EQ(player().tile(), (PointInt{6, 6}));
}

TEST_F(EventControllerTest, TheMapIsPlayableOnlyAfterItsStartUpScriptAndTheEventsThatAreDue) {
    // Flag 601 chains the two waits: event 1 is not due until the start-up script has set it, so
    // the waits run one after the other and not together.
    sketched->startupScript = makeScript(cmd::Wait{1}, cmd::GFlagOn{601});
    addEvent(1, {0, 0}, BootCondition::AUTO, makeScript(cmd::Wait{1}, cmd::EventErase{})).requirement.gFlagOn = {true,
                                                                                                                 601};
    // Column 9 belongs to the room on the right, so this event is not run while the player is in
    // the first room.
    addEvent(2, {9, 0}, BootCondition::AUTO, makeScript(cmd::GFlagOn{602}, cmd::EventErase{}));
    play();
    // Steps of 1.1 seconds overshoot each wait of one second: at 0 the start-up script is waiting,
    // at 1.1 event 1 is, and at 2.2 control is free.
    for (const bool playable : {false, false, true}) {
        EXPECT_EQ(controller().playable(), playable);
        advance(1.1);
    }
    EXPECT_FALSE(record().gflags.get(602));

    // Once the move is finished the auto event of the entered room has run too, as flag 602 shows
    // below.
    EXPECT_EQ(finish(events().moveRoom(Direction::RIGHT)), RoomMoveResult::ENTERED);
    EXPECT_EQ(player().tile(), (PointInt{10, 4}));
    EXPECT_EQ(scene().map->x(), -326);
    EXPECT_TRUE(record().gflags.get(602));
}

TEST_F(EventControllerTest, ARoomIsLeftOnlyThroughAnExitThatIsOpenAndReached) {
    sketched->rooms[0]->upRoute.exit = RoomRoute::DISABLE_EXIT;
    // The field is a set of bits, one for each direction. With the bit for UP alone, leaving
    // downwards is not allowed although the route exists.
    sketched->rooms[1]->downRoute.enableDirect = 1 << Direction::UP;
    sketched->rooms[1]->upRoute = {
        .exit = 4, .type = RoomRoute::TYPE_WARP, .warpEvent = "sketch.event", .warpX = 2, .warpY = 2};
    addEvent(1, {0, 4}, BootCondition::TALK);
    play();

    EXPECT_EQ(finish(events().moveRoom(Direction::UP)), RoomMoveResult::NO_EXIT);
    // A result apart from NO_EXIT: here the way out is open, but the event standing at the left
    // edge keeps the player from reaching it.
    EXPECT_EQ(finish(events().moveRoom(Direction::LEFT)), RoomMoveResult::NOT_ENTERED);
    // The next two checks are about the routes of the second room, so this move has to come before
    // them.
    finish(events().moveRoom(Direction::RIGHT));
    EXPECT_EQ(finish(events().moveRoom(Direction::DOWN)), RoomMoveResult::NO_EXIT);
    EXPECT_EQ(finish(events().moveRoom(Direction::UP)), RoomMoveResult::WARPED);
    EXPECT_EQ(player().tile(), (PointInt{2, 2}));
    // The warp puts the player on the given tile in the first room but keeps the direction in
    // which the room was left, and no filter remains over the scene.
    EXPECT_EQ(player().direction(), Direction::UP);
    EXPECT_EQ(events().curRoom->x, 0);
    EXPECT_EQ(scene().filterContainer->numChildren(), 0);
}

TEST_F(EventControllerTest, StoryEventsShowThePartyAndAMissingImageIsReported) {
    // The map is replaced before events are added, so that they belong to it, as the name
    // ending01.event in the report below confirms.
    sketched = maps.draw("ending01", SketchedMaps::openGround(1));
    // Both ask for image 9, yet event 1 takes the look of the player and event 2, with no second
    // member to show, becomes an empty character.
    for (const int id : {1, 2}) addEvent(id, {id, 0}, BootCondition::TALK, {}, 9);
    addEvent(20, {5, 0}, BootCondition::TALK, {}, 1005);
    addEvent(21, {6, 0}, BootCondition::TALK, {}, 2021);
    play();

    // Fixes the player's frame first, as the comparison is of the exact region cut from the
    // texture.
    player().setAnimationState(0);
    const auto regionOf = [](const Character* character) {
        return character->currentImage()->texture()->pixelRegion();
    };
    EXPECT_EQ(regionOf(events().getEventChara(1)), regionOf(&player()));
    EXPECT_TRUE(as<EmptyCharacter>(events().getEventChara(2)));
    // Its figure stands in the first tile set, cell 10, 3 as it faces now, and is cut as the map cuts tiles.
    const TexturePtr tiles = scene().map->getTileTexture(*scene().map->tmxMap()->getTileSetByIndex(0));
    // Cells are 24 pixels wide at a pitch of 26 after a margin of 1, so cell 10, 3 starts at 261,
    // 79.
    EXPECT_EQ(regionOf(events().getEventChara(20)),
              tiles->subTexture({1 + 26 * 10, 1 + 26 * 3, 24, 24})->pixelRegion());
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre("ending01.event: event 21: there is no image 2021"));
}

TEST_F(EventControllerTest, TheCompanionIsATargetOfItsOwnAndComesLastOfAll) {
    // Set before play() so that both followers are there when the map starts.
    for (const int flag : {FlagId::EXIST_PIRUKE, FlagId::EXIST_YURUBE}) record().gflags.set(flag);
    play();
    Character* piruke = controller().followers[0];
    Character* yurube = controller().followers[1];
    // The companion is first in the list of followers but is skipped when members are counted: the
    // second target is the follower after it, the third is an empty list, and in the list of all
    // it moves to the end.
    EXPECT_THAT(CommandUtil::getTarget(scene(), CommandUtil::TARGET_2), ElementsAre(yurube));
    EXPECT_THAT(CommandUtil::getTarget(scene(), CommandUtil::TARGET_3), ElementsAre());
    EXPECT_THAT(CommandUtil::getTarget(scene(), CommandUtil::TARGET_ALL), ElementsAre(&player(), yurube, piruke));
}

}  // namespace

}  // namespace game
