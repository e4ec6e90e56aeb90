#pragma once

#include "game/hint/Hint.h"

namespace game {

struct HintUtil {
    HintUtil() = delete;

    /// Opens the hint, a locked one only after a reward video, and tells whether this call unlocked it. It does not
    /// wait for the page to close. A null container is the top layer.
    static Future<bool> showHint(const Hint* hint, Ref<DisplayObjectContainer> container);
};

}  // namespace game
