#pragma once

#include <string>
#include <vector>

#include "game/model/item/Item.h"

namespace game {

/// The outcomes of a crafting, as the player reads them.
namespace MakeResultStatus {
inline constexpr const char* SUCCESS = "成功しました";
inline constexpr const char* SHORT_OF_MONEY = "お金がたりません";
inline constexpr const char* SHORT_OF_ITEM = "アイテムがたりません";
}  // namespace MakeResultStatus

struct MakeResult {
    std::string status;  ///< empty after a dry run that found nothing against it
    std::vector<Item> materials;
    int consumeMoney = 0;
    int onFlag = 0;                     ///< the global flag that success turns on; 0 for none
    const ItemInfo* addItem = nullptr;  ///< null without a product
    int addNum = 0;

    bool isSuccess() const { return status == MakeResultStatus::SUCCESS; }
};

}  // namespace game
