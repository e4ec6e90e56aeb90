/*
 * Runs the title screen, from loading its chapter's picture to starting the game or opening the
 * menu. load() picks the chapter, initialize() lays out the view and the buttons, and the update
 * function blinks the touch text. The drawable area is extended by the banner's height while the
 * title is in use, and onPushStart() and finalize() set that back to 0.
 */
#include "game/scenes/title/TitleScene.h"

#include "game/phone/BannerUtil.h"
#include "game/phone/SelfAdUtil.h"
#include "game/phone/UpdateUtil.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/scenes/title/TitleMenuWindow.h"
#include "game/scenes/title/TitleSceneView.h"
#include "game/task/ShowDisplayObjectTask.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "orvel/sound/OSoundManager.h"
#include "orvel/util/NativeApplicationUtil.h"

namespace game {

Scenes::Provider Scenes::title() {
    return SceneProvider::fromClass<TitleScene>();
}

Future<> TitleScene::load() {
    // The id is kept for initialize(), so the view is built from the very atlas that is loaded
    // here.
    _id = TitleSceneView::getTitleId();
    // The menu's icons are loaded only if they aren't there yet.
    const Future<> menuIcons = Atlas_menu::assets() ? Future<>() : Future<>(Atlas_menu::load());
    const Future<> picture = TitleSceneView::atlasOf(_id).load(false);
    assets()->enqueue({"sound/bgm_title.mp3", "sound/se_touch_title.mp3"});
    SelfAdUtil::enque(assets());
    return Futures::parallel(menuIcons, picture, assets()->loadQueueAsync());
}

void TitleScene::initialize() {
    ScreenResolutionUtil::setDrawableAreaHeightPlus(ScreenResolutionUtil::BANNER_HEIGHT);
    _sceneView = $(make<TitleSceneView>(_id)).addTo(this);
    setUpdateFunc(this, &TitleScene::updateBlinkText);
    // This covers the whole screen, so it is added before the menu button. Otherwise it would lie
    // over the button and a push there would start the game.
    $(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad()).onPush(this, &TitleScene::onPushStart).addTo(this);

    const double bottom = ScreenResolutionUtil::allArea().bottom();
    $label("ver. " + NativeApplicationUtil::versionNumber(), 150, 20, 10).right().pos(166, bottom - 16).addTo(this);
    $label("(C) ミョルネ工房", 160, 20, 10).center().pos(80, bottom - 16).addTo(this);
    const auto menuButton = make<TextButton>(ButtonFace::GRAY, "メニュー", 90, 30, 12);
    $(menuButton).pos(8, bottom - 50).onPush(this, &TitleScene::openMenu).addTo(this);
    // Once only: when the title becomes active again, the music isn't started anew.
    sigActive.addOnce(this, &TitleScene::onFirstActive);
}

void TitleScene::finalize() {
    ScreenResolutionUtil::setDrawableAreaHeightPlus(0);
}

void TitleScene::active() {
    BannerUtil::hide();
}

void TitleScene::inactive() {
    BannerUtil::show();
}

void TitleScene::onFirstActive() {
    OSoundManager::instance().playBgmLoop(make<OSound>(assets()->getSound("bgm_title"), "bgm_title"));
    UpdateUtil::watchApplicationRecord();
}

// The text changes at most once per call and the excess time is dropped. With steps of 0.25 and an
// interval of 0.7 it changes at 0.75, and counting starts again from 0.
void TitleScene::updateBlinkText(double dt) {
    _time += dt;
    if (_time < _blinkInterval) return;
    _time = 0;
    _sceneView->textTouch->setVisible(!_sceneView->textTouch->visible());
}

Future<> TitleScene::onPushStart() {
    // The text flickers quickly to answer the touch. A failed start sets the slow interval back
    // below.
    _blinkInterval = 0.05;
    SoundUtil::playSe("se_touch_title", assets());
    OSoundManager::instance().stopBgm(0.25);
    ScreenResolutionUtil::setDrawableAreaHeightPlus(0);

    // It also takes every further touch, so the game starts only once.
    const auto black = $(ScreenResolutionUtil::createScreenSizeQuadAll(0x000000)).alpha(0).addTo(this);
    co_await $o()->juggler()->otween(black, 0.6, Easing::EASE_IN).alpha(1).play();
    const Future<> started = TransitionSceneUtil::startGame();
    // Waits for the outcome without throwing, so that a failure can be handled here.
    co_await FutureUtil::settled(started);
    if (!started.isFailed()) co_return;

    // The next scene could not be loaded, and the player has been told why: the title answers again.
    BannerUtil::hide();
    // What the push changed is undone here. The black quad is removed only after it has faded, so
    // it holds off touches until the title can be seen again.
    ScreenResolutionUtil::setDrawableAreaHeightPlus(ScreenResolutionUtil::BANNER_HEIGHT);
    co_await $o()->juggler()->otween(black, 0.3).alpha(0).play();
    black->removeFromParent();
    _blinkInterval = BLINK_INTERVAL;
    OSoundManager::instance().playBgmLoop(make<OSound>(assets()->getSound("bgm_title"), "bgm_title"));
}

void TitleScene::openMenu() {
    const auto menu = make<TitleMenuWindow>();
    const auto task = make<ShowDisplayObjectTask>(Ref<DisplayObject>(menu), this);
    task->hideToBottom = false;
    // The task is given a Ref to the menu, so a Ref to the task in the menu's signal could make
    // the two keep each other alive. The lambda therefore holds a bare pointer.
    menu->sigCovered.add(task.get(), [step = task.get()](bool covered) { step->setButtonVisible(!covered); });
    task->start();
}

}  // namespace game
