/*
 * Fills the result window in its constructor: the money and crystals on top, and the dropped items
 * below in a grid of two columns. The height is worked out from the number of drops before
 * anything is placed, so the row pitch and top used by addDrop must be the same as in the base
 * class call.
 */
#include "game/scenes/battle/result/DropItemResultWindow.h"

#include "game/model/enemy/Enemy.h"
#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Labels.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

constexpr double DROPS_TOP = 90;
constexpr double DROP_ROW_PITCH = 34;
constexpr double RESULT_COLUMN_WIDTH = 124;

// Columns start at 14 and 152; the second ends at 276, which leaves 14 on the right too.
double resultColumnX(int column) {
    return 14 + 138 * column;
}

// Rounds up, so 3 drops take 2 rows. Without drops one row remains for the line that says so.
int dropRows(const BattleResult& result) {
    return std::max(1, static_cast<int>(result.dropItem.size() + 1) / 2);
}

}  // namespace

DropItemResultWindow::DropItemResultWindow(const BattleResult& result)
    : FramedWindow(290, DROPS_TOP + DROP_ROW_PITCH * dropRows(result) + 8) {
    addHeader("発見したお金", 9);
    labelMoneyUp = $cell("敵がおとすお金が2倍になる効果中!!", 100, 9, 178, 9).color(0x27EFD9).right().addTo(this);
    labelMoneyUp->setVisible(UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_ENEMY_MONEY));
    tfMoney = addAmount(Atlas_component_new::icon_gold0000(), result.earnedMoney, 0);
    tfCrystal = addAmount(Atlas_component_new::icon_crystal0000(), 0, 1);

    header_items = addHeader("発見したアイテム", 65);
    if (result.dropItem.empty()) $cell("なし", resultColumnX(0), DROPS_TOP + 4, RESULT_COLUMN_WIDTH, 12).addTo(this);
    // The index moves on only for a drop with item info, so a skipped one leaves no hole in the
    // grid.
    for (int index = 0; const DropItemResult& drop : result.dropItem)
        if (drop.itemInfo()) addDrop(drop, index++);
}

Ref<TextField> DropItemResultWindow::addHeader(const std::string& title, double y) {
    $strip(width(), y, CELL_HEIGHT).addTo(this);
    return $cell(title, PADDING, y, 100, 11).color(UiColors::CAPTION).addTo(this);
}

Ref<TextField> DropItemResultWindow::addAmount(TexturePtr icon, int amount, int column) {
    const double x = resultColumnX(column);
    $icon(std::move(icon), 16).pos(x + 2, 35).addTo(this);
    $t(Atlas_component_new::param_line0000()).pos(x, 54).width(RESULT_COLUMN_WIDTH).addTo(this);
    return $cell(amount, x + 20, 34, RESULT_COLUMN_WIDTH - 22, 13).right().addTo(this);
}

// Fills row by row: index 3 lands in row 1, column 1, at (152, 124).
void DropItemResultWindow::addDrop(const DropItemResult& drop, int index) {
    const int row = index / 2;
    const Point corner{resultColumnX(index % 2), DROPS_TOP + DROP_ROW_PITCH * row};
    const auto label = $(make<ItemTextField>(drop.createItem(), false)).point(corner).addTo(this);
    // Long names shrink to 130 wide, so one of 260 gets scale 0.5; short ones are never enlarged.
    label->setScale(std::min(1.0, (RESULT_COLUMN_WIDTH + 6) / label->width()));
    $cell("(" + drop.enemy->displayName + ")", corner.x + 14, corner.y + 14, RESULT_COLUMN_WIDTH - 14, 9).addTo(this);
}

}  // namespace game
