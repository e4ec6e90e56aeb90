#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Runtime.h"

namespace game {

/// The pages of HintHolder that a defeat can leave for the world map.
enum class DefeatHint { GAMEOVER_HINT, PLUCK_PIRUKE_HINT, MONSTER_JOB };

struct BattleHints {
    BattleHints() = delete;

    /// The page about the companion's cheer, on the top layer. Completes when it has been closed.
    static Future<> showPirukeHelp();
    /// The world map opens that page when it next becomes active, and clears this.
    static std::optional<DefeatHint>& hintWhenSceneActive() { return single<std::optional<DefeatHint>>(); }
};

}  // namespace game
