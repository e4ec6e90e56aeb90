/*
 * Fades in a backdrop, waits for the page to be built, drops a window in with it, raises a close
 * button and waits for the player's answer before taking it all away again. On the top layer the
 * backdrop is fully opaque, and the scene under it is hidden.
 */
#include "game/hint/ShowHintWindowTask.h"

#include "game/hint/window/HintWindow.h"
#include "game/ui/Ui.h"

namespace game {

Future<> ShowHintWindowTask::run() {
    const bool hidesScene = container() == $o()->topLayer();
    co_await fadeInBackdrop(hidesScene ? 1 : 0.7);
    const WeakRef<Scene> hiddenScene = hidesScene ? $o()->container()->currentScene() : nullptr;
    if (hiddenScene) hiddenScene->setVisible(false);

    const Ref<HintContent> page = co_await _contentCreateFunc();
    const double winHeight = ScreenResolutionUtil::drawableArea().height - 50;
    const double hiddenY = -winHeight - 10;
    const auto window = make<HintWindow>(toInt32(winHeight), page);
    co_await $o()->juggler()->delay(0.01);
    co_await dropIn(window, {.x = 10, .from = hiddenY, .to = 8 - ScreenResolutionUtil::offsetY()});
    co_await Futures::later();

    // A page may open by itself, as after a lost battle, where its 戻る rises under a finger tapping on.
    const auto closeButton = make<ReturnButtonFix>();
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = ScreenResolutionUtil::bottomY() - 38, .settles = true});
    closeOn(closeButton->sigPush);
    sigShowHint.dispatch();
    co_await answer();

    // The scene is held weakly, as it may go away while the page is open. It must be visible again
    // before the opaque backdrop starts to fade.
    if (hiddenScene) hiddenScene->setVisible(true);
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = hiddenY}),
                               dropOut(closeButton, {.to = BELOW_SCREEN}));
    window->removeFromParent(/*dispose=*/true);
}

}  // namespace game
