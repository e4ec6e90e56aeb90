#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "platform/text/TextField.h"

namespace game {

/// Makes fields for names, which are typed by the player and may hold any character.
struct NameTextFieldCreator {
    NameTextFieldCreator() = delete;

    /// An untouchable field in the standard font if that has every character, else in the device font at twice the
    /// size and half the scale. Both take the same space.
    static Ref<TextField> create(const std::string& text, int fontSize, std::uint32_t color, int width, int height,
                                 VAlign vAlign = VAlign::TOP, HAlign hAlign = HAlign::LEFT);
    /// Gives a field from `create` these measures again, whatever was done to it.
    static void reshape(TextField* field, int fontSize, int width, int height, VAlign vAlign, HAlign hAlign);
};

}  // namespace game
