#pragma once

#include <functional>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

/// The hint pages that scripts open, on the top layer. Each future completes when its page has been closed.
namespace game::StoryHints {

/// What is found in a stage is kept only when the stage is won. `onShown` runs when the window has come in.
Future<> showStageItems(std::function<void()> onShown);
Future<> showRudeLevelup(int townLevel);
Future<> showDailyShop();

}  // namespace game::StoryHints
