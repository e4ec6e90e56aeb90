#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A dimmed screen on the top layer, for details that are added to it. A tap that none of them takes closes it.
class DetailOverlay : public Sprite {
public:
    enum class BackKey { CLOSES, IGNORED };

    static Ref<DetailOverlay> open(BackKey backKey = BackKey::CLOSES);
    /// A second call does nothing.
    void close();
};

}  // namespace game
