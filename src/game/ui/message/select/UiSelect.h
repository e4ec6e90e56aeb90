#pragma once

#include <optional>
#include "game/ui/message/UiComponent.h"
#include "game/view/ui/FacedButton.h"

namespace game {

/// The answers to a question of the message window: two columns of short ones, or one of long ones.
class UiSelect : public UiComponent {
public:
    static constexpr int BUTTON_WIDTH = 140;
    static constexpr int LARGE_BUTTON_WIDTH = 280;
    static constexpr int BUTTON_HEIGHT = 40;

    /// Completes with the index of the answer. The buttons then stay, untouchable. Throws while a choice is open.
    Future<int> select(const std::vector<std::string>& texts);

    /// Where the lowest row ends.
    int bottomY = 0;

private:
    void addButtons(const std::vector<std::string>& texts);
    void choose(int index, const std::string& text);

    std::optional<Completer<int>> _selectCompleter;
};

class SelectButton : public TextButton {
public:
    explicit SelectButton(const std::string& answer, double width = UiSelect::BUTTON_WIDTH)
        : TextButton(ButtonFace::GRAY, answer, width, UiSelect::BUTTON_HEIGHT, 16) {}
};

}  // namespace game
