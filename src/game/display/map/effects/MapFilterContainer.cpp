/*
 * Lays screen-sized quads over the map and animates their alpha or visibility. The container's
 * child list holds the quads; _fade and _colorFilter are weak and only mark which cover is in use,
 * while flash and poison remove their own.
 */
#include "game/display/map/effects/MapFilterContainer.h"

#include "game/display/Kit.h"
#include "orvel/async/Futures.h"

namespace game {

Future<> MapFilterContainer::fadeOut(bool wait, double seconds) {
    if (_fade) return Futures::success();
    _fade = addCover(0x000000, 0);
    const Future<> fading = $o()->juggler()->otween(_fade, seconds).alpha(1).play();
    // Without wait the caller goes on at once while the screen still darkens.
    return wait ? fading : Futures::success();
}

Future<> MapFilterContainer::fadeIn() {
    // The mark is cleared before the cover has faded, so a new fadeOut can start at once with a
    // cover of its own.
    return fadeAway(std::exchange(_fade, nullptr).get(), FADE_TIME);
}

Future<> MapFilterContainer::showColorFilter(std::uint32_t color, double alpha, double seconds) {
    if (_colorFilter) return Futures::success();
    _colorFilter = $(addCover(color, 0)).untouchable().get();
    return $o()->juggler()->otween(_colorFilter, seconds).alpha(alpha).play();
}

Future<> MapFilterContainer::hideColorFilter(double seconds) {
    return fadeAway(std::exchange(_colorFilter, nullptr).get(), seconds);
}

Future<> MapFilterContainer::flash(std::uint32_t color, int count) {
    constexpr double BLINK_SECONDS = 0.05;
    const auto cover = addCover(color, 0.8);
    co_await Futures::delayed(BLINK_SECONDS);
    // A count of 3 shows, hides, shows, hides and shows, 0.05 s each, 0.25 s in all. Counts below
    // 1 still flash once.
    for (int shown = 1; shown < count; ++shown) {
        for (const bool visible : {false, true}) {
            cover->setVisible(visible);
            co_await Futures::delayed(BLINK_SECONDS);
        }
    }
    cover->removeFromParent();
}

Future<> MapFilterContainer::poison(std::uint32_t color) {
    const auto cover = $(addCover(color, 0.7)).untouchable().get();
    co_await Futures::delayed(0.1);
    cover->removeFromParent();
}

Ref<Quad> MapFilterContainer::addCover(std::uint32_t color, double alpha) {
    return $(ScreenResolutionUtil::createScreenSizeQuadAll(color)).alpha(alpha).addTo(this);
}

Future<> MapFilterContainer::fadeAway(Ref<Quad> cover, double seconds) {
    // There is nothing to fade when no cover was up, so fadeIn and hideColorFilter may be called
    // at any time.
    if (!cover) co_return co_await Futures::success();
    co_await $o()->juggler()->otween(cover, seconds).alpha(0).play();
    cover->removeFromParent();
}

}  // namespace game
