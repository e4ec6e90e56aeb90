/*
 * Shows a ripple that grows and fades for 0.4 s with a sound, then removes itself. The time of the
 * last one is shared by all containers.
 */
#include "game/display/map/effects/TouchEffect.h"

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"
#include "game/ui/SoundUtil.h"

namespace game {
namespace {

constexpr Millis RIPPLE_INTERVAL = 300;

struct Ripples {
    std::optional<Millis> lastCreated;
};

}  // namespace

TouchEffect::TouchEffect() : Image(Atlas_component_new::touch_effect0000()) {
    $(this).pivotCenter().scale(0.5).alpha(0.8).untouchable();
}

void TouchEffect::add(DisplayObjectContainer* container, double x, double y) {
    const Millis now = Runtime::current().clock().now();
    std::optional<Millis>& lastCreated = single<Ripples>().lastCreated;
    // After a ripple at 0 ms, a touch at 200 is dropped without resetting the time, and one at 301
    // shows again. The absolute value keeps a clock set far back from blocking ripples.
    if (lastCreated && std::abs(now - *lastCreated) <= RIPPLE_INTERVAL) return;
    lastCreated = now;

    TouchEffect* ripple = $(make<TouchEffect>()).pos(x, y).addTo(container);
    SoundUtil::playCommonSe("se_button_normal");
    $o()->juggler()->otween(ripple, 0.4).scale(2.2).alpha(0.2).play().then(ripple, [ripple] {
        ripple->removeFromParent();
    });
}

}  // namespace game
