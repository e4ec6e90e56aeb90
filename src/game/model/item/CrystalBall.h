#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

class ItemInfo;

/// The balls that a diagnosis spends: 0 life, 1 wind, 2 water, 3 earth, 4 fire, 5 rainbow.
class CrystalBall {
public:
    static constexpr int totalNum = 6;
    static constexpr int POWERUP_BALL = 5;
    static constexpr std::array<int, totalNum> MIN_LEVELS{1, 20, 30, 50, 70, 95};

    CrystalBall() = delete;

    static constexpr int getItemId(int ballId) { return ballId + FIRST_ITEM_ID; }
    static constexpr int getBallId(int itemId) { return itemId - FIRST_ITEM_ID; }
    /// Also true for ball 6, which is never offered.
    static constexpr bool checkCrystallBall(int itemId) { return itemId >= getItemId(0) && itemId <= getItemId(6); }
    static const ItemInfo* getItemInfo(int ballId);
    static int getMinLevel(int ballId) { return MIN_LEVELS.at(ballId); }

    /// The small icon's frame in Atlas_component_new; none for what is no ball.
    static std::optional<std::string_view> getIconFrameByBallId(int ballId);
    static std::optional<std::string_view> getIconFrameByItemId(int itemId);
    /// The large frame in Atlas_ruzavu_room. Throws for any ball but 0 to 5.
    static std::string_view getBallFrame(int ballId);

    /// The player has nothing but the life ball to choose from.
    static bool existOneCrystalBall();

private:
    static constexpr int FIRST_ITEM_ID = 5;
};

}  // namespace game
