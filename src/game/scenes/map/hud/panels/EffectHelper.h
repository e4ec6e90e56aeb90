#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/model/effect/Effect.h"

namespace game {

/// Plays battle effects on any container.
class EffectHelper {
public:
    EffectHelper(AnimHelper* effectAnim, DisplayObjectContainer* container)
        : _anim(effectAnim), _container(container) {}

    /// Completes when the clip has played and is gone.
    Future<> addAndPlayEffect(const Effect& effect, Point center, bool mute = false) const;

private:
    Ref<AnimHelper> _anim;
    WeakRef<DisplayObjectContainer> _container;
};

}  // namespace game
