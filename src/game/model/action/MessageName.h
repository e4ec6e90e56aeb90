#pragma once

#include <string>

#include "game/model/battler/BattlerFwd.h"

namespace game {

/// How battle texts name a battler: the player's own creatures by a placeholder ("member1", "supporter2",
/// "special") over which the message box lays the name image, anyone else by its name and a space.
std::string messageNameOf(const Battler& battler);

}  // namespace game
