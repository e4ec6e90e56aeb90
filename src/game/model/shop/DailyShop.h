#pragma once

#include <vector>

#include "game/model/save/Serializable.h"
#include "game/model/shop/ShopItem.h"
#include "platform/core/Clock.h"

namespace game {

/// The day's stock. One that was never drawn is empty, and long expired.
struct DailyShop {
    Millis expireTime = 0;
    std::vector<ShopItemPtr> products;

    Millis expire() const { return expireTime; }

    /// Leaves out a product whose item or job no longer exists.
    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
