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

    bool operator==(const TextFormat&) const = default;
};

}  // namespace platform
