/*
 * Changes scenes behind a full-screen quad: it fades in, the old scene is swapped for the next
 * one, and it fades out again, all in one coroutine.
 */
#include "game/display/DravoniFadeTransition.h"

#include "game/util/ScreenResolutionUtil.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "orvel/core/Orvel.h"

namespace game {

DravoniFadeTransition::DravoniFadeTransition(double fadeOutSeconds, double /*waitSeconds*/, double fadeInSeconds,
                                             std::uint32_t color, WhileCovered whileCovered)
    : _fadeOutSeconds(fadeOutSeconds),
      _fadeInSeconds(fadeInSeconds),
      _color(color),
      _whileCovered(std::move(whileCovered)) {}

Future<> DravoniFadeTransition::play(Ref<SceneContainer> container, Ref<Scene> from,
                                     Ref<TransitionSceneProvider> provider) {
    const auto cover = $(ScreenResolutionUtil::createScreenSizeQuadAll(_color)).alpha(0).addTo(container);
    co_await $o()->juggler()->otween(cover, _fadeOutSeconds).alpha(1).play();
    // The from reference keeps the old scene alive while it is off the display, so that the
    // handler below can put it back.
    if (from) from->removeFromParent();

    try {
        const Future<> work = _whileCovered ? _whileCovered() : Future<>();
        // Without a function, or when it returns an empty future, there is still something valid
        // to wait on.
        co_await (work ? work : Futures::later());
        // Index 0 puts the new scene beneath the cover, which is still in the container.
        container->addChildAt(co_await provider->get(), 0);
    } catch (...) {
        cover->removeFromParent();
        if (from) container->addChild(from);
        throw;
    }

    co_await $o()->juggler()->otween(cover, _fadeInSeconds).alpha(0).play();
    cover->removeFromParent();
}

}  // namespace game
