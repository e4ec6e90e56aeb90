#pragma once

#include <string>

namespace platform {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };

/// How a text is set; lengths are logical units.
struct TextFormat {
    /// A registered font; any other name stands for the device font.
    std::string fontName = "Verdana";
    double fontSize = 12;
    bool bold = false;
    /// Extra space between lines.
    double leading = 0;
    HAlign hAlign = HAlign::CENTER;
    VAlign vAlign = VAlign::CENTER;
    /// Room kept clear inside the box on its left and on its right, as a frame's gutter.
    double sideMargin = 0;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
