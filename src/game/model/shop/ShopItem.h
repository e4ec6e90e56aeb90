#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/model/Prelude.h"
#include "platform/core/JsonFwd.h"

namespace game {

class ItemInfo;
struct Job;

/// The fixed products, which head the shop's list in this order.
namespace ShopItemIndex {
inline constexpr int HEAL_STAMINA = 0;
inline constexpr int ADD_MEMBER_LIMIT = 1;
inline constexpr int ITEM_YAKUSO = 2;
inline constexpr int ITEM_KISEKI_HIYAKU = 3;
inline constexpr int ITEM_MAGIC_WATER = 4;
inline constexpr int ITEM_MAGIC_WINE = 5;
inline constexpr int SOON_REPLAY = 6;
inline constexpr int POWERUP_GACHA = 7;
inline constexpr int RARE_GACHA = 8;
inline constexpr int ITEM_LIMIT_UP = 9;
}  // namespace ShopItemIndex

/// One product of the shop.
struct ShopItem {
    static constexpr int BUY_METHOD_CRYSTAL = 1;
    static constexpr int BUY_METHOD_GOLD = 2;
    /// The balls that the daily shop always shows.
    static constexpr std::array<std::string_view, 3> ALWAYS_DAILY_SALE_ITEM_REFNAMES{"CRYSTAL_NORMAL", "CRYSTAL_WIND",
                                                                                     "CRYSTAL_WATER"};

    int index = 0;  ///< a ShopItemIndex; daily products count down from -1
    int num = 0;    ///< units a purchase; 0 stands for 1
    int price = 0;
    std::string productName;
    std::variant<std::monostate, const ItemInfo*, const Job*> nativeProduct;  ///< what a daily product is

    /// The form that travels in a history record, which leaves `nativeProduct` out. None for a JSON null.
    static std::optional<ShopItem> parse(const Json& object);
    Json toJson() const;

    /// Each is null when the product is something else.
    const ItemInfo* itemInfo() const;
    const Job* job() const;

    bool isDaily() const { return itemInfo() || job(); }
    bool isAvailable() const;
    int buyMethod() const;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

}  // namespace game
