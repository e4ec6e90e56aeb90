#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"

namespace game {

/// A dimmed screen on the top layer, for details that are added to it. A tap that none of them takes closes it, and
/// so does a change of the scene below it. It stands in place of the popup that it was opened from.
class DetailOverlay : public Sprite {
public:
    enum class BackKey { CLOSES, IGNORED };

    static Ref<DetailOverlay> open(BackKey backKey = BackKey::CLOSES);
    ~DetailOverlay() override;
    /// A second call does nothing.
    void close();

private:
    const Completer<void> _closed;
};

}  // namespace game
