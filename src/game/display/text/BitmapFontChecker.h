#pragma once

#include <string>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

/// Knows which characters the standard font lacks, and lists those that the developer checks come across.
struct BitmapFontChecker {
    BitmapFontChecker() = delete;

    static bool hasChars(std::string_view text);
    static void check(std::string_view text);
    /// The missing characters of all texts checked so far.
    static std::string dump();
};

}  // namespace game
