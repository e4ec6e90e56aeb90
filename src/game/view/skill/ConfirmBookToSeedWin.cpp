/*
 * Shows the book's row and the seed's row, each with the count held now and the count after the
 * exchange. The window only displays: it changes no counts and attaches no handlers to its
 * buttons.
 */
#include "game/view/skill/ConfirmBookToSeedWin.h"

#include "game/model/record/UserData.h"
#include "game/ui/SoundUtil.h"
#include "game/ui/widget/Labels.h"
#include "game/view/ui/Cells.h"

namespace game {

ConfirmBookToSeedWin::ConfirmBookToSeedWin(int bookId)
    : FramedWindow(300, 150, "1個のスキルの書 を 3個の種 と交換しますか？"),
      MiniButtonCancel2_(make<MiniButtonCancel2>()),
      KoukanButton_(make<TextButton>(ButtonFace::YELLOW, "交換する", Rectangle{1.325, 1.55, 110, 32.5}, 12)) {
    addItemRow(bookId, -1, 37);
    addRule(63);
    addItemRow(seedIdOf(bookId), SEEDS_PER_BOOK, 71);
    MiniButtonCancel2_->pushSound = SoundHolder::buttonCancel();
    addButtonRow({MiniButtonCancel2_, KoukanButton_});
}

void ConfirmBookToSeedWin::addItemRow(int itemId, int change, double y) {
    // Read once while the window is built, so a later change of the stock does not show. Holding 4
    // books gives 4個 → 3個, and holding 2 seeds gives 2個 → 5個.
    const int held = UserData::current().getItemNum(itemId);
    $(make<ItemTextField>(std::make_shared<Item>(itemId, 1))).pos(18, y + 2).addTo(this);
    $cell(fmt::format("{}個", held), 170, y, 44, 12).right().addTo(this);
    $cellLabel("→", 218, y, 20, 12).center().addTo(this);
    $cell(fmt::format("{}個", held + change), 238, y, 44, 12)
        .color(change > 0 ? UiColors::STRONG_TEXT_COLOR : UiColors::WEAK_TEXT_COLOR)
        .right()
        .addTo(this);
}

}  // namespace game
