#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry/Rectangle.h"

namespace platform {

/// A text on the screen, and what a finger on its middle would meet.
struct ScreenText {
    enum class Reach {
        COVERED,  ///< something visible lies over it and takes the touch
        INERT,    ///< nothing listens there
        TAPPABLE,
    };

    /// From the lowest up. Reports their defects, as drawing them would.
    static std::vector<ScreenText> all();
    /// Of those that hold `part`, it prefers in turn: uncovered, equal to `part`, tappable, topmost.
    static std::optional<ScreenText> find(std::string_view part);

    std::string text;
    Rectangle rect;
    Reach reach = Reach::INERT;
};

}  // namespace platform
