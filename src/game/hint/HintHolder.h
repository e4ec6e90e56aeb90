#pragma once

#include <span>

#include "game/hint/Hint.h"

namespace game {

/// The catalogue of hints. Its lists begin with the latest area.
class HintHolder {
public:
    HintHolder() = delete;

    static const Hint& PLUCK_PIRUKE_HINT;
    static const Hint& EVOLUTION_HINT;
    static const Hint& BALL_INOTI;
    static const Hint& BALL_WIND;
    static const Hint& BALL_WATER;
    static const Hint& BALL_EARTH;
    static const Hint& BALL_FIRE;
    static const Hint& BALL_RAINBOW;
    // In no list: these two open after a defeat.
    static const Hint MONSTER_JOB;
    static const Hint GAMEOVER_HINT;
    /// It has no page.
    static const Hint MAXLEVEL_HINT;

    static std::span<const Hint> all();
    /// Those that are listed at this point of the story.
    static HintList getAvailableHints();
    static HintList getSpotHints(const Spot& spot);
    static HintList getLockedHints();
    /// The listed ones whose lock has been opened.
    static HintList getAvailableLockedHints();
    /// Null for an item that is no crystal ball.
    static const Hint* getBallHint(int itemId);

    /// What a defeat has left for the world map, which opens it when it next becomes active and sets this to null.
    static const Hint*& hintWhenSceneActive();

    /// For developers: builds every page, and lists the characters that the standard font lacks.
    static void checkAllHintText();
};

}  // namespace game
