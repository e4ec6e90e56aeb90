/*
 * Plays small sketched maps to check how a map starts, resumes, warps and ends. A test first
 * changes the sketch or adds events to it and then calls play(), so that the scene starts with
 * them. A map to warp to must be installed first, after the last change to it. The expectations
 * read the running scene, its events and the record, and resumeFromSave() replaces the record by
 * the saved one, so what it restores must have been saved before.
 */
#include "game/command/BattleBgHelper.h"
#include "game/model/flag/FlagId.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/routing/MapMusic.h"
#include "game/service/UserDataService.h"
#include "orvel/sound/OSoundManager.h"
#include "platform/core/Log.h"
#include "support/screens/FieldMapTest.h"

namespace game {
namespace {

class MapEventSceneTest : public FieldMapTest {
protected:
    /// As after a restart.
    void resumeFromSave() {
        ASSERT_EQ($userData().load(), UserDataService::LoadResult::LOADED);
        // The name outlives the scene. Left in place, it would match after the resume even if the
        // save did not restore it.
        MapMusic::currentBgmName().clear();
        play({.savedMap = record().currentStageState->mapEvent, .isResume = true});
    }

    // Only drawn here. A test that warps to it must call maps.install() first.
    MapEventPtr cellar = maps.draw("cellar", SketchedMaps::openGround(1));
};

TEST_F(MapEventSceneTest, AResumedMapIsAsItWasLeft) {
    sketched = maps.draw("sketch", SketchedMaps::openGround(3));
    sketched->info.sound = "bgm_forest.mp3";
    addEvent(1, {1, 1}, BootCondition::TALK);
    // The script changes what the save has to keep: event 1 goes from {1, 1} two tiles down to {1,
    // 3}, and the filter's alpha of 51 out of 255 becomes 0.2. EventErase names no id and removes
    // the script's own event 2.
    addEvent(2, {0, 0}, BootCondition::AUTO,
             makeScript(cmd::EventMove{.id = 1, .direction = Direction::DOWN, .distance = 2, .wait = true},
                        cmd::BgmPlay{.sound = "bgm_cave.mld"}, cmd::FilterIn{.color = 0x0000FF, .alpha = 51},
                        cmd::EventErase{}));
    play();
    advance(2);
    finish(events().moveRoom(Direction::RIGHT));  // After a script, the whole record is saved.
    finish(events().moveRoom(Direction::RIGHT));  // Now only the position.

    resumeFromSave();
    EXPECT_EQ(player().tile(), (PointInt{19, 4}));
    // The last move went right, so the room was entered from its left.
    EXPECT_EQ(scene().mapEvent->fromDirection, Direction::LEFT);
    EXPECT_TRUE(record().getMiniMapStatus("sketch.event").isVisible(2, 0));
    EXPECT_EQ(events().getEventChara(1)->tile(), (PointInt{1, 3}));
    EXPECT_FALSE(events().getEventChara(2));
    EXPECT_EQ(MapMusic::currentBgmName(), "bgm_cave");
    EXPECT_DOUBLE_EQ(scene().filterContainer->getChildAt(0)->alpha(), 0.2);
}

TEST_F(MapEventSceneTest, CompanionsAndTheGuestWalkOnlyWithAStageState) {
    for (const int flag : {FlagId::EXIST_PIRUKE, FlagId::EXIST_YURUBE, FlagId::EXIST_RANBOU}) record().gflags.set(flag);
    play();
    const size_t members = record().partyMembers().size();
    // The leader is the player's own character and not a follower, hence the - 1. The three flags
    // add one follower each.
    EXPECT_EQ(controller().followers.size(), members - 1 + 3);
    record().currentStageState = nullptr;
    scene().refreshMembers();
    EXPECT_EQ(controller().followers.size(), members - 1);
    scene().refreshMembers(false, true, true);
    EXPECT_EQ(controller().followers.size(), members - 1);
}

TEST_F(MapEventSceneTest, OnlyTheListedTileSetsChooseTheBattleBackground) {
    // "dusk_forest" contains "forest" and still gets the field, so a match on part of the name
    // would fail here.
    const std::pair<const char*, const char*> backgrounds[] = {
        {"forest2", "battle_bg_forest"},  {"mountain", "battle_bg_mountain"}, {"dusk_forest", "battle_bg_field"},
        {"wasteland", "battle_bg_field"}, {"dunes", "battle_bg_field"},
    };
    for (const auto& [tileSet, background] : backgrounds) {
        sketched = maps.draw(std::string("sketch_") + tileSet, SketchedMaps::openGround(1), tileSet);
        play();
        EXPECT_EQ(BattleBgHelper::getName(scene()), background) << tileSet;
    }
}

TEST_F(MapEventSceneTest, OnlyTheDoorThatWasOpenedIsGoneAfterARestart) {
    // Doors become characters with negative ids in the order of this list: the one at {5, 4} is
    // -1, the one at {2, 2} is -2, and -3 does not exist.
    sketched->doors = {{5, 4, 2}, {2, 2, 2}};
    record().addItem(1004, 1);
    play({.x = 4, .y = 4});
    walkTo({5, 4});
    finish(events().moveRoom(Direction::RIGHT));

    resumeFromSave();
    EXPECT_FALSE(events().getEventChara(-1));
    EXPECT_TRUE(events().getEventChara(-2));
    EXPECT_FALSE(events().getEventChara(-3));
}

TEST_F(MapEventSceneTest, AWarpArchivesTheMapAndSharedMusicPlaysOn) {
    sketched->info.sound = cellar->info.sound = "bgm_forest.mp3";
    cellar->startupScript = makeScript(cmd::GFlagOn{601});
    maps.install(*cellar);
    addEvent(1, {1, 1}, BootCondition::TALK);
    play({.x = 4, .y = 4, .direction = Direction::UP});
    // Holding the reference keeps the sound alive, so a newly loaded one cannot have the same
    // address and pass for it.
    const Ref<OSound> music = OSoundManager::instance().currentBgm();
    events().eraseEvent(scene().eventOfChara(1));

    finish(scene().warp({.event = "cellar.event", .x = 2, .y = 3}));
    EXPECT_EQ(player().direction(), Direction::UP);
    EXPECT_EQ(OSoundManager::instance().currentBgm(), music.get());
    EXPECT_TRUE(record().gflags.get(601)) << "the save at the start must not replace the start-up script";

    // The order matters. Without a reset the archived map comes back with event 1 still erased.
    // The reset brings the event back, and a plain return after that would find it too.
    for (const bool reset : {false, true}) {
        finish(scene().warp({.event = "sketch.event", .x = 2, .y = 3, .resetMapEvent = reset}));
        EXPECT_EQ(events().getEventChara(1) != nullptr, reset);
        finish(scene().warp({.event = "cellar.event", .x = 2, .y = 3}));
    }
}

TEST_F(MapEventSceneTest, AScriptOutlivesItsSceneBrieflyAndStartsNoOther) {
    maps.install(*cellar);
    // The flag comes after the warp, so it is set only if the script runs on once its own scene is
    // being replaced. The wait keeps the script from ending right after that.
    addEvent(1, {0, 0}, BootCondition::AUTO,
             makeScript(cmd::Warp{.event = "cellar.event", .x = 1, .y = 1}, cmd::GFlagOn{601}, cmd::Wait{1000}));
    play();
    // A weak reference, so that the test itself does not keep the old scene alive.
    const WeakRef<MapEventScene> first = &scene();
    advance(6);
    EXPECT_TRUE(record().gflags.get(601));
    EXPECT_FALSE(first);
    EXPECT_EQ(scene().mapEvent->fileName, "cellar.event");
    EXPECT_TRUE(controller().playable());
}

TEST_F(MapEventSceneTest, AFallWithinTheMapEndsOnTheMap) {
    play();
    record().gflags.set(FlagId::INSERT_FALLING_SCENE);
    finish(scene().filterContainer->fadeOut());
    // The target is the map already being played. The black left by the fade-out above must be
    // gone on landing, while the player stays hidden as asked.
    finish(scene().warp({.event = "sketch.event", .x = 12, .y = 2, .visible = false, .fade = true}));

    EXPECT_EQ(player().tile(), (PointInt{12, 2}));
    EXPECT_FALSE(player().visible());
    EXPECT_EQ(scene().filterContainer->numChildren(), 0);
    EXPECT_FALSE(record().gflags.get(FlagId::INSERT_FALLING_SCENE));
}

TEST_F(MapEventSceneTest, AMapThatCannotBeLoadedEndsTheRunAndSaysSo) {
    cellar->info.layout = "missing.tmx";
    maps.install(*cellar);
    play();
    const LogCapture log;
    // Kept as a future instead of passed to finish(), because the warp is meant to fail and its
    // message is read below.
    const Future<> warp = scene().warp({.event = "cellar.event", .x = 1, .y = 1});
    advance(3);

    EXPECT_THAT(warp.failure().message(), testing::HasSubstr("missing.tmx"));
    EXPECT_TRUE(phone().shows("cellar.event"));
    // Reading the file back shows that the end of the run was saved and not just made in memory.
    $userData().load();
    EXPECT_FALSE(record().currentStageState);
    phone().tap("OK");
    advance(3);
    EXPECT_TRUE(scene().isWorldMap());
}

TEST_F(MapEventSceneTest, TheStorysFixupsApplyOnArrivalButNotOnResuming) {
    sketched = maps.draw("town3_tadan_1f", SketchedMaps::openGround(5, 3));
    play({.x = 42, .y = 22});
    EXPECT_FALSE(record().gflags.get(58));
    play({.x = 43, .y = 22, .isResume = true});
    EXPECT_FALSE(record().gflags.get(58));
    // The case that sets the flag comes last, since nothing here clears it again. Tile 42 is one
    // short of the place, and resuming on 43 does not count as arriving.
    play({.x = 43, .y = 22});
    EXPECT_TRUE(record().gflags.get(58));
}

}  // namespace

}  // namespace game
