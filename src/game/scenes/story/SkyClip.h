#pragma once

#include "game/display/Kit.h"
#include "game/display/anim/AnimHelper.h"

namespace game {

/// Plays a clip of pixel art that is drawn at half the size of the screen.
inline void addSkyClip(const AnimHelper& anim, std::string_view timeline, DisplayObjectContainer* scene) {
    $(anim.createExAnimClip(timeline))
        .scale(2)
        .y(-ScreenResolutionUtil::offsetY())
        .smoothing(TextureSmoothing::NONE)
        .addTo(scene)
        ->play();
}

}  // namespace game
