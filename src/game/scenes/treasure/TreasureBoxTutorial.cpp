/*
 * Shows a guide who speaks two pages over the scene, then swaps the scene for the one from
 * Scenes::readyRetry(); each step awaits the one before.
 */
#include "game/scenes/treasure/TreasureBoxTutorial.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"
#include "game/ui/guide/RuzavuUi.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {

Future<> explainWaitingForBox(Ref<Scene> scene) {
    const auto guide = make<RuzavuUi>(scene);
    co_await Futures::later();
    // Swallowed until the guide has gone, so back cannot interrupt the talk.
    BackKeyHandler::swallowBackKey(guide);
    co_await guide->appear();
    co_await guide->talk({"これであとは、ヒトガタが\n鍵をあけてくれるのを待てばいいよ。\n\nフフフ…",
                          "ちなみに鍵やクリスタルを使えば、\nすぐに宝箱を開けることができるよ。"});
    co_await guide->disappear();
    BackKeyHandler::removeBackKeyFunc(guide);
    $o()->container()->replaceScene(Scenes::readyRetry(), make<DravoniFadeTransition>(0.2, 0, 0));
}

}  // namespace game
