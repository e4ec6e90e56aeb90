#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"

/// The game's own windows for a review, on the top layer and without a backdrop.
namespace game::RateWindows {

/// 1 to 5 stars, or -1 when the player cancels.
Future<int> askScore();
/// Offers the store's page.
Future<> thankForFiveStars();
/// Offers the feedback page.
Future<> askForFeedback();

}  // namespace game::RateWindows
