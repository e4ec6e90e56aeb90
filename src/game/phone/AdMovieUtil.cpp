#include "game/phone/AdMovieUtil.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/display/Kit.h"
#include "game/model/DebugConfig.h"
#include "game/scenes/video/AdMovieScene.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {

Future<bool> AdMovieUtil::playIncentiveAd() {
    const bool isDummy = DebugConfig::current().dummyAdMovie && !DebugConfig::current().skipAdMovie;
    const auto scene = isDummy ? Ref<VideoScene>(make<DummyAdMovieScene>()) : Ref<VideoScene>(make<AdMovieScene>());
    const Completer<bool> outcome;
    scene->sigComplete.addOnce([outcome] { outcome.complete(true); });
    scene->sigFail.addOnce([outcome] { outcome.complete(false); });

    SceneContainer* scenes = $o()->container();
    co_await scenes->pushScene(SceneProvider::fromInstance(scene), make<DravoniFadeTransition>(0.2, 0.00001, 0.0001));
    // A popup on the hidden top layer would answer the key.
    BackKeyHandler::swallowBackKey(scene);
    const bool watched = co_await outcome.future();
    BackKeyHandler::removeBackKeyFunc(scene);
    if (watched) co_await Futures::delayed(0.2);

    // The caller goes on in its own scene, once that is the current one again. A tab pressed while the video came
    // may have replaced the whole stack, and the video's scene with it.
    if (scenes->isChanging() || scenes->currentScene() == scene) co_await scenes->popScene();
    co_await Futures::later();
    if (!watched) Toast::show("動画広告の取得に失敗しました", 1.5);
    co_return watched;
}

}  // namespace game
