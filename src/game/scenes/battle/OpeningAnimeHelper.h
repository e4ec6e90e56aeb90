#pragma once

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Future.h"

namespace game {

class BattleScene;
class EnemyParty;

/// How a battle comes into view: with a short zoom, or slowly from the face of a story's boss.
struct OpeningAnimeHelper {
    OpeningAnimeHelper() = delete;

    /// The first of the front row who gets the boss's opening, or null.
    static EnemyPtr getBoss(const EnemyParty& party);
    /// From such a boss's feet to its face.
    static std::optional<int> getOffset(const std::string& enemyId);
    /// Ends with the scene.
    static Future<> animateOpening(BattleScene& scene);
};

}  // namespace game
