#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class DisplayObject;
class Scale9Image;
class TextField;

/// The look of what the phone itself draws: light, plain, and unlike the game's dark windows.
struct SystemLook {
    static constexpr std::uint32_t PAPER = 0xFBFAF7;
    static constexpr std::uint32_t INK = 0x22202E;
    static constexpr std::uint32_t SOFT_INK = 0x474560;
    static constexpr std::uint32_t ACCENT = 0x3A72C8;
    static constexpr std::uint32_t PALE_ACCENT = 0xE3EAF6;
    static constexpr std::uint32_t SELECTION = 0xB5D4FA;

    SystemLook() = delete;

    /// These two wrap at `width` and are as high as their text.
    static Ref<TextField> paragraph(std::string text, double width, double size = 12, std::uint32_t color = SOFT_INK);
    static Ref<TextField> heading(std::string text, double width);
    /// One bold line in the middle of its box, shrunk to fit.
    static Ref<TextField> caption(std::string text, double width, double height, std::uint32_t color);
    static Ref<Scale9Image> roundedBox(double width, double height, double radius, std::uint32_t color);
    /// `face` dims while it is held, and a release over it calls `onPush`, which belongs to `owner`.
    static void makeButton(DisplayObject* face, const Owner* owner, std::function<void()> onPush);
};

}  // namespace platform
