#pragma once

#include "orvel/Prelude.h"
#include "platform/display/geometry/Rectangle.h"

namespace orvel {

/// The logical screen, and where it lies on a device screen of another shape.
struct ViewportConfig {
    /// Left or top, the middle, right or bottom.
    enum class Align { START, CENTER, END };

    int width = 320;
    int height = 480;
    Align vAlign = Align::CENTER;
    Align hAlign = Align::CENTER;

    /// The largest fit, in pixels.
    Rectangle calcViewport(double screenWidth, double screenHeight) const;
};

}  // namespace orvel
