/*
 * Builds a window with one button row per hint; pushing a row shows that hint and then tells
 * listeners through sigShowHint.
 */
#include "game/hint/window/HintButtonWindow.h"

#include "game/hint/HintUtil.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr int SPOT_HINT_PITCH = 42;

}  // namespace

// Three hints give a height of 42 * 3 + 50 = 176: the rows start at y 40, and 10 remain under the
// last pitch.
HintButtonWindow::HintButtonWindow(const HintList& hints)
    : FramedWindow(300, SPOT_HINT_PITCH * static_cast<int>(hints.size()) + 50, "このスポットに関するヒント", 11) {
    int y = 40;
    for (const Hint* hint : hints) {
        $(createHintRow(*hint)).pos(10, y).onPush(this, [this, hint] { open(hint); }).addTo(this);
        y += SPOT_HINT_PITCH;
    }
}

// The signal waits until showHint has finished.
Future<> HintButtonWindow::open(const Hint* hint) {
    co_await HintUtil::showHint(hint, nullptr);
    sigShowHint.dispatch();
}

Ref<HintListButton> createHintRow(const Hint& hint) {
    const Ref<HintListButton> row = $(make<HintListButton>()).data(&hint).get();
    row->tfLabel->setText(hint.displayText);
    row->icon_movie_without_text->setVisible(!hint.isUnlocked());
    return row;
}

}  // namespace game
