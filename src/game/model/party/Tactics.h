#pragma once

#include <string>

#include "game/model/party/EvaluatePriority.h"

namespace game {

/// The orders under which members fight on their own. Compared by address, saved by id.
struct Tactics {
    int id = 0;
    std::string displayText;
    EvaluatePriority priority;

    static const Tactics* const FULLPOWER;
    static const Tactics* const COSPA;
    static const Tactics* const ANZEN;
    static const Tactics* const SETSUYAKU;
    static const Tactics* const RESTRICT_HEAL;
    static const Tactics* const RESTRICT_MAGIC;
    static const Tactics* const RESTRICT_MAGIC_AND_WAZA;

    /// Never null: an unknown id gives COSPA, the tactics of a new game.
    static const Tactics* getById(int id);
};

}  // namespace game
