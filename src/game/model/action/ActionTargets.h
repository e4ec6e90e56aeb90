#pragma once

#include "game/model/battler/BattlerFwd.h"

namespace game {

class Action;

/// Whom an action reaches as the battle stands, in order. A random range may pick one battler several times.
BattlerList determineTargetBattlers(const Action& action);

}  // namespace game
