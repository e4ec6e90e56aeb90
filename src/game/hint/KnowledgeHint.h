#pragma once

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Future.h"

namespace game {

/// Opens the hint page about knowledge, with that of this creature, on the top layer.
Future<> showKnowledgeHint(MemberPtr member);

}  // namespace game
