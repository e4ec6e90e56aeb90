/*
 * Declares a window that reads its BattleResult during construction and keeps only the text
 * fields.
 */
#pragma once

#include "game/model/result/BattleResult.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The money and the items of a won battle.
class DropItemResultWindow : public FramedWindow {
public:
    explicit DropItemResultWindow(const BattleResult& result);

    Ref<TextField> tfMoney;
    // Starts at 0; the constructor takes no crystals from the result.
    Ref<TextField> tfCrystal;
    Ref<TextField> labelMoneyUp;
    Ref<TextField> header_items;

private:
    Ref<TextField> addHeader(const std::string& title, double y);
    // Column is 0 for the left and 1 for the right.
    Ref<TextField> addAmount(TexturePtr icon, int amount, int column);
    void addDrop(const DropItemResult& drop, int index);
};

}  // namespace game
