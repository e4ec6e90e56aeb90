#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// The ripple where the player has touched the map.
class TouchEffect : public Image {
public:
    TouchEffect();

    /// Does nothing so soon after the last one that a held finger would rattle.
    static void add(DisplayObjectContainer* container, double x, double y);
};

}  // namespace game
