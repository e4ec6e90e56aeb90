#include <benchmark/benchmark.h>

#include "game/Main.h"
#include "game/display/anim/AnimLocator.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "orvel/core/Orvel.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "support/screens/SketchedMaps.h"

namespace game {
namespace {

/// Lava that glows on every third tile, and two figures a room.
MapEventPtr drawGlowingCave(const SketchedMaps& maps, int roomsASide) {
    SketchedMaps::Sketch sketch = SketchedMaps::openGround(roomsASide, roomsASide);
    for (std::size_t y = 0; y < sketch.size(); ++y)
        for (std::size_t x = y % 3; x < sketch.size(); x += 3) sketch[y][x] = '*';
    const MapEventPtr map = maps.draw("bench", sketch, "fire");
    for (int id = 0; const RoomPtr& room : map->rooms)
        for (const int offset : {2, 6})
            map->events.push_back(std::make_shared<Event>(Event{.id = ++id,
                                                                .x = room->tiles().x + offset,
                                                                .y = room->tiles().y + 2,
                                                                .animation = true,
                                                                .imageId = id % 30}));
    return map;
}

/// One frame's update and batching in the thickest mist, while the view follows a walking party. The budget is 1 ms and
/// 30 draw calls, whatever the number of rooms a side.
void fieldFrame(benchmark::State& state) {
    Runtime runtime;
    platform::Stage& screen = platform::Stage::current();
    screen.setScreenSize(640, 1136);
    launch();
    while (!$userData().isLoaded()) runtime.advanceFrame();
    runtime.advance(5);

    const SketchedMaps maps;
    maps.install(*drawGlowingCave(maps, static_cast<int>(state.range(0))));
    Stage stage({.event = "bench.event"});
    stage.fog = "dark_mist_lot";
    UserData& record = UserData::current();
    for (const int flag : {FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_CHLOE, FlagId::EXIST_PIRUKE}) record.gflags.set(flag);
    for (int slot = 0; slot < UserData::MEMBER_PER_PARTY; ++slot) {
        const MemberPtr member = Member::create("ためし", JobHolder::SENSHI, 5);
        record.addMember(member, true, true);
        record.addPartyMember(member);
    }
    $userData().startStage(&stage);
    AnimLocator::load();
    runtime.advance(1);
    $o()->container()->replaceScene(Scenes::fieldMap({.event = "bench.event"}));
    runtime.advance(2);
    const auto* scene = as<MapEventScene>($o()->container()->currentScene());
    if (!scene) return state.SkipWithError("The map never came");

    MapController& controller = *scene->mapController;
    controller.scrollLock = false;
    controller.anywherePass = true;
    controller.damageCallback = nullptr;
    Future<> walk;
    DrawList list;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!walk || walk.isCompleted()) {
            const int direction = controller.player()->posX < 9 ? Direction::RIGHT : Direction::LEFT;
            walk = controller.moves(controller.player(), std::vector(9, direction), MapController::WALK_SPEED);
        }
        runtime.advanceFrame();
        list.reset(screen.screenWidth(), screen.screenHeight());
        Painter(list).paint(screen, {screen.screenMatrix()});
        drawCalls = std::max(drawCalls, list.batches.size());
    }
    state.counters["facets"] = static_cast<double>(list.facets.size());
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(fieldFrame)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace game
