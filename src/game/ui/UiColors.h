#pragma once

#include <cstdint>

namespace game {

struct UiColors {
    UiColors() = delete;

    static constexpr std::uint32_t SUPER_STRONG_TEXT_COLOR = 0xFFFF00;
    static constexpr std::uint32_t STRONG_TEXT_COLOR = 0x27FFD9;
    /// A value that has been lowered.
    static constexpr std::uint32_t WEAK_TEXT_COLOR = 0xCCCCCC;
    static constexpr std::uint32_t KNOWLEDGE_COLOR = 0xFC9BC4;
    static constexpr std::uint32_t LIGHT_YELLOW = 0xFEFD98;

    /// Titles of windows, and the names beside values.
    static constexpr std::uint32_t CAPTION = 0xFFFFCC;
    /// Caption bands and strips inside a window.
    static constexpr std::uint32_t BAND = 0x100E22;
};

}  // namespace game
