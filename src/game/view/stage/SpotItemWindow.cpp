/*
 * Lists a spot's treasures in a scrolling table with collected and total counts, then adds a row
 * for events if there are any. Every row goes through addRow, which relies on the list's nextY as
 * the running position. The footer gets the same statuses and events as a whole, including those
 * that found no label.
 */
#include "game/view/stage/SpotItemWindow.h"

#include "game/model/item/ItemInfo.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Labels.h"
#include "game/view/stage/TreasureStatusDisplay.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

constexpr double COLLECTED_COLUMN_X = 178;
constexpr double TOTAL_COLUMN_X = 228;
constexpr double COUNT_COLUMN_WIDTH = 46;
constexpr double LIST_X = 3;
/// Under the heading and the column headings.
constexpr double LIST_TOP = 42;
/// What the footer keeps free under the list.
constexpr double FOOTER_HEIGHT = 22;
constexpr double BOTTOM_LINE_WIDTH = 282;

// Null when the status is of no known kind or its item has no record; the caller then leaves the
// row out. The item is made with a count of 1, as the numbers have columns of their own.
Ref<Sprite> createTreasureLabel(const TreasureStatus& status) {
    if (status.isMoney()) return make<MoneyTextField>(status.money, false);
    if (status.isCrystal()) return make<MoneyTextField>(status.crystal, true);
    const ItemInfo* item = status.isItem() ? status.itemInfo() : nullptr;
    if (!item) return nullptr;
    return make<ItemTextField>(Item::create(item->rawId, 1), false, true);
}

}  // namespace

SpotItemWindow::SpotItemWindow(double height, const std::vector<TreasureStatus>& statuses,
                               const PirukeExpEventStatus& events)
    : FramedWindow(290, height, "このスポットにあるアイテム", 10) {
    // The headings lie on the window but the counts inside the list, which starts at LIST_X, so 3
    // is added to line them up.
    $cellLabel("取得数", COLLECTED_COLUMN_X + 3, 25, COUNT_COLUMN_WIDTH, 9).center().addTo(this);
    $cellLabel("総数", TOTAL_COLUMN_X + 3, 25, COUNT_COLUMN_WIDTH, 9).center().addTo(this);
    // As wide as the frame, from the trim on.
    _list = addChild(make<ScrollList>(Rectangle{LIST_X, LIST_TOP, width(), height - LIST_TOP - FOOTER_HEIGHT}));
    _list->setScrollBarsVisible(false);
    // The counts are placed 3 above nextY, so starting at 3 puts those of the first row at 0, just
    // inside the list.
    _list->nextY = 3;
    for (const TreasureStatus& status : statuses)
        if (const Ref<Sprite> label = createTreasureLabel(status)) addRow(label, status.collected, status.total);
    if (events.total > 0) {
        const auto label = make<Sprite>();
        $icon(Atlas_component_new::icon_piruke0000(), 14).y(1).addTo(label);
        $cell("ぴるけ経験値", 14, -2, 120, 12).addTo(label);
        addRow(label, events.completed, events.total);
    }
    _list->nextY += 50;

    $strip(width(), height - 22.1, 18).addTo(this);
    // Centred in the 290-wide window, the line starts at (290 - 282) / 2 = 4.
    $quad(BOTTOM_LINE_WIDTH, 2, 0x000000).centerX(width()).y(height - 5.825).untouchable().addTo(this);
    $(make<TreasureStatusDisplay>(statuses, events)).pos(186, height - 19).addTo(this);
}

void SpotItemWindow::addRow(Ref<Sprite> label, int collected, int total) {
    // Both counts must be placed before the label is added as a row, because that moves nextY on
    // and they would land a row too low.
    $cell(collected, COLLECTED_COLUMN_X, _list->nextY - 3, COUNT_COLUMN_WIDTH, 12).center().addTo(_list);
    $cell(total, TOTAL_COLUMN_X, _list->nextY - 3, COUNT_COLUMN_WIDTH, 12).center().addTo(_list);
    _list->addRow(std::move(label), 24, 20);
}

}  // namespace game
