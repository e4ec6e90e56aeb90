/*
 * Plays a hand-drawn map in the real map scene. A test adds events to the sketch, calls play() to
 * install and enter it, and then walks by tapping tiles. The accessors ask for the current scene
 * on each call, so they keep working after the story has moved on to another map, and throw when
 * some other kind of scene is showing.
 */
#pragma once

#include "game/display/anim/AnimLocator.h"
#include "game/model/event/Command.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/scenes/map/MapEventScene.h"
#include "support/screens/GameScreenTest.h"
#include "support/screens/SketchedMaps.h"

namespace game {

/// A party of one on a sketched map, by default two open rooms side by side: fill `sketched`, then `play()`.
class FieldMapTest : public GameScreenTest {
protected:
    explicit FieldMapTest(PixelSize screen = TALL_SCREEN) : GameScreenTest({.screen = screen, .realMaster = true}) {
        finish(AnimLocator::load());
        for (const int flag : {FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_CHLOE}) record().gflags.set(flag);
        leader = addMember("はじめ", JobHolder::SENSHI, 5);
    }

    Event& addEvent(int id, PointInt tile, const char* boot, Script script = {}, int imageId = 1) {
        const Event event{.id = id,
                          .x = tile.x,
                          .y = tile.y,
                          .boot = boot,
                          .direction = "FRONT1",
                          .imageId = imageId,
                          .script = std::move(script)};
        // The list holds shared pointers, so the returned reference stays good as more events are
        // added, and a test can go on changing the event before play().
        return *sketched->events.emplace_back(std::make_shared<Event>(event));
    }

    /// Enters the map, and lets it come to rest.
    void play(MapSceneData data = {}) {
        // The sketch is installed before the scene is entered, which gets only a file name. Data
        // that already name an event keep it, so a test can start on another map.
        maps.install(*sketched);
        if (data.event.empty()) data.event = sketched->fileName;
        finish($o()->container()->replaceScene<MapEventScene>(nullptr, data));
        advance(0.2);
    }

    static MapEventScene& scene() { return *nonNull(as<MapEventScene>($o()->container()->currentScene())); }
    static MapController& controller() { return *scene().mapController; }
    static EventController& events() { return *scene().eventController; }
    static Character& player() { return *controller().player(); }

    static Point screenPointOf(PointInt tile) {
        // The result depends on where the map is scrolled at this moment, so work it out right
        // before the tap, not ahead of a walk.
        return scene().map->mapContainer->localToGlobal(Map::getTileRect(tile.x, tile.y).center());
    }

    /// Taps the tile, and gives the walk time to end.
    void walkTo(PointInt tile) {
        phone().tap(screenPointOf(tile));
        // A fixed time, not a wait for arrival: a walk that takes over 3 seconds is still under
        // way on return.
        advance(3);
    }

    SketchedMaps maps;
    // Drawn by `maps`, which must therefore stay declared above it.
    MapEventPtr sketched = maps.draw("sketch", SketchedMaps::openGround(2));
    MemberPtr leader;

private:
    static MapEventScene* nonNull(MapEventScene* current) {
        if (!current) throw Error("The current scene is no map");
        return current;
    }
};

}  // namespace game
