/*
 * Scales the logical screen to fit the device and places it by its alignment.
 */
#include "orvel/core/ViewportConfig.h"

namespace orvel {

Rectangle ViewportConfig::calcViewport(double screenWidth, double screenHeight) const {
    const auto offset = [](Align align, double spare) {
        if (align == Align::START) return 0.0;
        return align == Align::CENTER ? spare / 2 : spare;
    };
    // With 320x480 on a 640x1136 screen the factors are 2 and about 2.37; the smaller gives
    // 640x960, and centring leaves 88 pixels above and below.
    const double scale = std::min(screenWidth / width, screenHeight / height);
    const double fitWidth = std::min(std::ceil(width * scale), screenWidth);
    const double fitHeight = std::min(std::ceil(height * scale), screenHeight);
    return {offset(hAlign, screenWidth - fitWidth), offset(vAlign, screenHeight - fitHeight), fitWidth, fitHeight};
}

}  // namespace orvel
