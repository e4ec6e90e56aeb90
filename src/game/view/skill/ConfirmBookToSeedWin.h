#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The counts of a book and of its seed before and after an exchange.
class ConfirmBookToSeedWin : public FramedWindow {
public:
    static constexpr int SEEDS_PER_BOOK = 3;
    static constexpr int seedIdOf(int bookId) { return bookId + 10000; }

    explicit ConfirmBookToSeedWin(int bookId);

    Ref<MiniButtonCancel2> MiniButtonCancel2_;
    Ref<TextButton> KoukanButton_;

private:
    void addItemRow(int itemId, int change, double y);
};

}  // namespace game
