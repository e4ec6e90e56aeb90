#pragma once

#include "game/model/history/History.h"
#include "game/model/shop/ShopItem.h"

namespace game {

class HistoryUseCrystal : public History {
public:
    static constexpr const char* TAG = ".VHistoryUseCrystal";

    // Each with the keys of `data` that its detail reads.
    static constexpr int TYPE_BUY_SHOP_ITEM = 0;         ///< none, but `shopItem`
    static constexpr int TYPE_OPEN_TREASURE = 1;         ///< "name"
    static constexpr int TYPE_DISASSEMBLE_HITOGATA = 2;  ///< "job", "name"
    static constexpr int TYPE_REMOVE_INDIVIDUALITY = 3;  ///< "name", "individuality"
    static constexpr int TYPE_SUSPEND_STAGE = 4;         ///< "name"
    static constexpr int TYPE_CONTINUE_BATTLE = 5;       ///< "name"

    int type = TYPE_BUY_SHOP_ITEM;
    int useCrystal = 0;
    std::optional<ShopItem> shopItem;

    static HistoryUseCrystal create(int type, int useCrystal, Data data = {});

    std::string getTitle() const override;
    /// The title, when the record lacks its details.
    std::string getDetail() const override;
    Json toJson() const override;
    void readJson(const Json& object) override;
};

}  // namespace game
