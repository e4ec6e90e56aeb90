/*
 * Lays a transparent white quad over the screen, fades it in and then darkens it. Each tween is
 * awaited, so the cover is opaque before it turns black.
 */
#include "game/command/shows/BattleFlash.h"

#include "game/scenes/map/MapEventScene.h"
#include "game/ui/Ui.h"

namespace game {

Future<Ref<Quad>> flashIntoBattle(MapEventScene& scene, Ref<OJuggler> clock) {
    scene.stopBgm();
    SoundUtil::playSe("se_battle_in", scene.assets());
    const auto cover = $(ScreenResolutionUtil::createScreenSizeQuadAll(0xFFFFFF)).alpha(0).addTo($o()->topLayer());
    co_await clock->otween(cover, 0.3).alpha(1).play();
    co_await clock->otween(cover, 0.4).color(0x000000).play();
    co_return cover;
}

}  // namespace game
