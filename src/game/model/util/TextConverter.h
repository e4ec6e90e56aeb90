#pragma once

#include <string>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

/// Conversions of script texts and typed names.
struct TextConverter {
    TextConverter() = delete;

    /// Every "/" becomes a line break.
    static std::string convert(std::string_view text);
    /// Full-width ASCII and the ideographic space become their half-width forms; kana stay as they are.
    static std::string toHankakuCase(std::string_view text);
    /// Every "$hero" becomes the hero's name.
    static std::string replaceVariables(std::string_view text);
};

}  // namespace game
