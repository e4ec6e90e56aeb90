/*
 * Provides the ending's hooks: the staff credits and the castle that appears, collapses and is
 * zoomed into. Showing and collapsing are separate calls that share the castle through one
 * StandingCastle, so the first must have finished before the second has any effect. The others
 * work directly on the scene or the map.
 */
#include "game/command/Flags.h"
#include "game/command/hooks/Hook.h"
#include "game/command/shows/MaouCastle.h"
#include "game/command/shows/StaffCredit.h"
#include "game/display/Kit.h"
#include "game/model/flag/FlagId.h"
#include "game/scenes/map/MapEventScene.h"

namespace game {
namespace {

/// Until it begins to collapse. The map owns it.
struct StandingCastle {
    WeakRef<MaouCastle> castle;
};

Future<> showCastle(MapEventScene& scene) {
    const Rectangle tile = Map::getTileRect(5, 282);
    const auto castle = $(make<MaouCastle>()).pos(tile.x + 8, tile.y - 8).scale(2).addTo(scene.map);
    co_await castle->load();
    // Noted only once loading is done, so a collapse called earlier finds no castle and does
    // nothing.
    single<StandingCastle>().castle = castle;
}

void collapseCastle() {
    // Taking the castle out of the shared place makes a second call harmless. One that is no
    // longer on the map is left alone.
    MaouCastle* castle = std::exchange(single<StandingCastle>().castle, nullptr);
    if (castle && castle->parent()) castle->collapse();
}

/// Leaves the scene zoomed and black.
Future<> zoomIntoCastle(MapEventScene& scene) {
    constexpr Point GATE{145, 190};
    // Pivot and position move by the same amount, so the unscaled picture stays where it is and
    // then grows around the gate.
    $(&scene).pivot(GATE.x, GATE.y).point(scene.position() + GATE);
    const auto black = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo(&scene);
    // The delay of 1.1 and the fade of 0.3 add up to the zoom's 1.4 seconds, so waiting for the
    // zoom covers both.
    scene.juggler()->otween(black, 0.3, Easing::EASE_IN).delay(1.1).alpha(1).play();
    return scene.juggler()->otween(&scene, 1.4, Easing::EASE_IN).scale(8).play();
}

void hideCastleTiles(MapEventScene& scene) {
    // The flag comes first, so that the layers are rebuilt with it already set.
    Flags::global().set(FlagId::INVISIBLE_MAOU_CASTLE);
    scene.map->updateLayers();
}

void walkUpToCastle(MapEventScene& scene) {
    if (const auto spot = scene.mapEvent->getSpotByPoint(9, 285)) scene.mapController->moveToSpot(spot, false);
}

}  // namespace

Hooks endingHooks() {
    static const Hook HOOKS[] = {
        {"staff_credit*",
         [](MapEventScene& scene, HookArguments page) { return StaffCredit::show(scene, page.integer()); }},
        {"show_maou_castle", showCastle},
        {"collapse_maou_castle", collapseCastle},
        {"zoom_maou_castle", zoomIntoCastle},
        {"invisible_maou_castle", hideCastleTiles},
        {"move_to_pre_maou_castle", walkUpToCastle},
    };
    return HOOKS;
}

}  // namespace game
