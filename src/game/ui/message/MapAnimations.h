#pragma once

#include <string>

#include "orvel/async/Future.h"
#include "platform/anim/AnimBundle.h"

namespace game {

/// What a scene derives from whose map has animation bundles that the message window may show.
class MapAnimations {
public:
    /// Completes once they have loaded, with null when the map has no bundle of that file.
    virtual Future<AnimBundlePtr> getAnimationAnim(const std::string& file) = 0;

protected:
    ~MapAnimations() = default;
};

}  // namespace game
