#pragma once

#include "orvel/Prelude.h"
#include "platform/display/geometry/Rectangle.h"

namespace orvel {

struct ScaleUtil {
    ScaleUtil() = delete;

    /// At the source's place, the largest size of its shape that fits the box.
    static Rectangle getFitRect(const Rectangle& source, int boxWidth, int boxHeight) {
        Rectangle fit{source.x, source.y, static_cast<double>(boxWidth), static_cast<double>(boxHeight)};
        const double sourceRatio = source.height / source.width;
        const double boxRatio = fit.height / fit.width;
        if (sourceRatio < boxRatio) fit.height = boxWidth / source.width * source.height;
        if (sourceRatio > boxRatio) fit.width = boxHeight / source.height * source.width;
        return fit;
    }
};

}  // namespace orvel
