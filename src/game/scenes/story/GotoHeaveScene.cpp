/*
 * Plays the rising animation out of a black screen and moves on to the home room by a timer.
 * load() must have made _anim before initialize() takes the clip from it, and finalize() disposes
 * of it.
 */
#include "game/scenes/story/GotoHeaveScene.h"

#include "game/scenes/Scenes.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/scenes/story/SkyClip.h"

namespace game {

Scenes::Provider Scenes::gotoHeaven() {
    return SceneProvider::fromClass<GotoHeaveScene>();
}

Future<> GotoHeaveScene::load() {
    _anim = make<AnimHelper>("effect/goto_heaven.zip");
    return _anim->load();
}

void GotoHeaveScene::initialize() {
    addSkyClip(*_anim, "goto_heaven", this);
    // The cover is added after the clip and so hides it at first. It fades for 2.6 seconds and
    // removes itself, well before the scene changes at 6.
    Quad* cover = addChild(ScreenResolutionUtil::createScreenSizeQuad(0x000000));
    OJuggler* clock = $o()->juggler();
    clock->otween(cover, 2.6, Easing::EASE_OUT)
        .alpha(0)
        .onComplete(cover, [cover] { cover->removeFromParent(); })
        .play();
    clock->delayCall(this, 6, &GotoHeaveScene::next);
}

void GotoHeaveScene::finalize() {
    _anim->dispose();
}

void GotoHeaveScene::next() {
    TransitionSceneUtil::leadOnOrBackToTitle($o()->container()->replaceScene(Scenes::homeRoom({.openingPhase = 1})));
}

}  // namespace game
