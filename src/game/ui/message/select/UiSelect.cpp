/*
 * Lays out the answers as buttons above a fixed bottom edge and turns a push into the completion
 * of the future that select() returned. The optional completer is the state: it is set while a
 * choice is open, so a second select() throws, and a push without one does nothing. The offered
 * answers and the chosen one go to the log.
 */
#include "game/ui/message/select/UiSelect.h"

#include "game/service/LogService.h"
#include "game/ui/Settling.h"
#include "platform/core/Unicode.h"

namespace game {

Future<int> UiSelect::select(const std::vector<std::string>& texts) {
    if (_selectCompleter) throw IllegalOperationError("既に選択中です");

    removeChildren();
    addButtons(texts);
    setVisible(true);
    // They come as the question's last letter is typed, where a finger may still be tapping on through the talk.
    settleForTaps(*this);

    $log().strong("■選択肢\n");
    for (const std::string& text : texts) $log().add("・" + text + "\n");
    $log().border();
    $log().breakLine();
    return _selectCompleter.emplace().future();
}

void UiSelect::addButtons(const std::vector<std::string>& texts) {
    constexpr int LONGEST_SHORT_ANSWER = 8;
    constexpr int COLUMN_GAP = 14;
    constexpr int ROW_GAP = 15;

    // A single answer over 8 UTF-16 units puts all of them into the one wide column.
    const bool isLarge =
        std::ranges::any_of(texts, [](const auto& text) { return utf16Length(text) > LONGEST_SHORT_ANSWER; });
    const int count = static_cast<int>(texts.size());
    const int columns = isLarge ? 1 : 2;
    // Rounds up: 3 answers in 2 columns give (3 + 1) / 2 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = isLarge ? LARGE_BUTTON_WIDTH : BUTTON_WIDTH;
    // There is one gap fewer than columns, so one is added back: two short columns give (320 - 308
    // + 14) / 2 = 13.
    const int left = (320 - columns * (width + COLUMN_GAP) + COLUMN_GAP) / 2;
    const int top = bottomY - rows * (BUTTON_HEIGHT + ROW_GAP) + ROW_GAP;

    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        $(make<SelectButton>(texts[index], width))
            .pos(left + index % columns * (width + COLUMN_GAP), top + row * (BUTTON_HEIGHT + ROW_GAP))
            .onPush(this, [this, index, text = texts[index]] { choose(index, text); })
            .addTo(this);
    }
}

void UiSelect::choose(int index, const std::string& text) {
    if (!_selectCompleter) return;
    setTouchable(false);
    $log().add("⇒『" + text + "』を選択しました。\n");
    $log().breakLine();
    // The member is emptied before complete() runs, so code that resumes inside it finds no choice
    // open.
    std::exchange(_selectCompleter, std::nullopt)->complete(index);
}

}  // namespace game
