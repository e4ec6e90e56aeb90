/*
 * Draws random looks for drifting images and blends between two of them. A config turns the look
 * before into the next one, `between` gives the moments on the way, and `apply` puts a look on an
 * image.
 */
#include "game/display/drift/DriftSettings.h"

#include "orvel/util/MathUtil.h"
#include "orvel/util/RandomUtil.h"

namespace game {

int drawFrom(Range range) {
    return range.length() == 0 ? range.start : static_cast<int>(RandomUtil::generateUint(range.start, range.end));
}

DriftParameter DriftParameter::of(const Image& image) {
    return {image.color(), image.scale(), image.alpha(), image.rotation(), image.position()};
}

DriftParameter DriftParameter::between(const DriftParameter& from, const DriftParameter& to, double ratio) {
    const auto mix = [ratio](double a, double b) { return a + (b - a) * ratio; };
    // Each channel is mixed by itself, so that none carries into its neighbour: halfway from
    // 0x640000 to 0x0000C8 is 0x320064.
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0})
        color |= toInt32(mix(from.color >> shift & 0xFF, to.color >> shift & 0xFF)) << shift;
    return {color, mix(from.scale, to.scale), mix(from.alpha, to.alpha), mix(from.rotaion, to.rotaion),
            from.position + (to.position - from.position) * ratio};
}

void DriftParameter::apply(Image& image) const {
    image.setScale(scale);
    image.setAlpha(alpha);
    image.setRotation(rotaion);
    image.setColor(color);
    image.setPosition(position);
}

DriftParameter DriftParameterConfig::createParameter(const DriftParameter& previous) const {
    DriftParameter look = previous;
    if (alpha) look.alpha = drawFrom(*alpha) / 255.0;
    if (rotaion) look.rotaion = MathUtil::degreeToRadian(drawFrom(*rotaion));
    if (scale) look.scale = drawFrom(*scale) / 100.0;
    if (color) {
        look.color = 0;
        // Each channel pushes the earlier ones up a byte, so 255, 128 and 0 give 0xFF8000. All
        // three must lie within 0 to 255.
        for (const Range channel : *color) look.color = look.color << 8 | drawFrom(channel);
    }
    return look;
}

}  // namespace game
