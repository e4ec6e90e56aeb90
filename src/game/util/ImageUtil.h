#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Image.h"

namespace game {

struct ImageUtil {
    ImageUtil() = delete;

    /// Copies the texture, smoothing, scale, pivot, position and alpha; neither colour nor rotation.
    static Ref<Image> cloneImage(const Image* source);
};

}  // namespace game
