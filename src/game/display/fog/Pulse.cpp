/*
 * Ties a light's endless swing to its time on the stage, starting it on arrival and removing the
 * light's tweens when it leaves.
 */
#include "game/display/fog/Pulse.h"

#include "orvel/core/Orvel.h"

namespace game {

void Pulse::start(DisplayObject* light) const {
    OTween& tween = $o()->juggler()->otween(light, legSeconds).alpha(alpha).pingPong();
    if (scale) tween.scale(*scale);
    tween.play();
}

void Pulse::runWhileOnStage(DisplayObject* light) const {
    light->signals().addedToStage.add(light, [pulse = *this, light] { pulse.start(light); });
    light->signals().removedFromStage.add(light, [light] { stop(light); });
    // A light that is already there gets no signal for its arrival.
    if (light->isOnStage()) start(light);
}

void Pulse::stop(const DisplayObject* light) {
    if ($o()) $o()->juggler()->removeTweens(light);
}

}  // namespace game
