#pragma once

#include "game/model/shop/DailyShop.h"

namespace game {

/// Draws the day's slots from what the player's progress offers. They last until the next five o'clock in the morning.
DailyShop drawDailyShop();

}  // namespace game
