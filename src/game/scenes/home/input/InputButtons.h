/*
 * Gives a form's confirm and cancel buttons one common size, which ButtonCancel takes from
 * ButtonOk.
 */
#pragma once

#include "game/view/ui/FacedButton.h"

namespace game {

class ButtonOk : public TextButton {
public:
    static constexpr double WIDTH = 126.975;
    static constexpr double HEIGHT = 36.5;

    explicit ButtonOk(const std::string& label = "これで決定")
        : TextButton(ButtonFace::YELLOW, label, WIDTH, HEIGHT, 14) {}

    // Member initialisers run after the base constructor, so face can already be read here.
    const Ref<Scale9Image> action_button_bg_yellow = face;
};

class ButtonCancel : public CancelTextButton {
public:
    ButtonCancel() : CancelTextButton("キャンセル", ButtonOk::WIDTH, ButtonOk::HEIGHT, 14) {}

    const Ref<Scale9Image> action_button_bg_blue = face;
};

}  // namespace game
