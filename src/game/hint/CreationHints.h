#pragma once

#include <functional>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Future.h"

namespace game {

// The hint pages that open by themselves over a new creature, on the top layer. Each completes when it is closed.

/// The page `HintContentArea3::ball1`.
Future<> showWindBallHint();
/// The page `HintContentSystem::knowledge`. `onShown` runs once, when it has appeared.
Future<> showKnowledgeLesson(MemberPtr member, std::function<void()> onShown);

}  // namespace game
