#pragma once

#include "game/display/Kit.h"
#include "game/scenes/map/MapEventScene.h"

/// A small panel that comes in from the left, under a map's header.
namespace game::SlidingPanel {

inline constexpr double HIDDEN_X = -130;

inline Future<> slideIn(Scene& scene, Ref<DisplayObject> panel) {
    const double y = MapEventScene::HEADER_HEIGHT + 8 - ScreenResolutionUtil::offsetY();
    $(panel).pos(HIDDEN_X, y).untouchable().addTo(&scene);
    co_await Futures::later();
    co_await scene.juggler()->otween(panel, 0.3, Easing::EASE_OUT).x(6).play();
}

inline Future<> slideOut(Scene& scene, Ref<DisplayObject> panel) {
    co_await scene.juggler()->otween(panel, 0.3, Easing::EASE_IN).x(HIDDEN_X).play();
    panel->removeFromParent(true);
}

}  // namespace game::SlidingPanel
