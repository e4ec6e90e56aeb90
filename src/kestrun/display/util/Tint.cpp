/*
 * Wraps a colour function and runs it over a display tree. Each factory captures its argument by
 * value, so a Tint can be kept and applied later to several objects. The function starts from an
 * object's present colour, so applying a factor of 0.5 twice leaves a quarter.
 */
#include "kestrun/display/util/Tint.h"

#include "orvel/util/ColorUtil.h"
#include "platform/display/Image.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"

namespace kestrun {
namespace {

std::uint32_t changeChannels(std::uint32_t color, const auto& change) {
    // A picture that was added or recoloured during a press was never darkened, and must not overflow when it ends.
    const auto changed = [&](int channel) { return std::clamp(toInt32(change(channel)), 0, 255); };
    return ColorUtil::toRgb(changed(ColorUtil::getR(color)), changed(ColorUtil::getG(color)),
                            changed(ColorUtil::getB(color)));
}

// Null for anything but these three types, which tells applyTo to look for children instead.
Colorable* tintable(DisplayObject* object) {
    if (auto* image = as<Image>(object)) return image;
    if (auto* sliced = as<SlicedImage>(object)) return sliced;
    return as<TextField>(object);
}

}  // namespace

Tint Tint::to(std::uint32_t color) {
    return Tint([color](std::uint32_t) { return color; });
}

Tint Tint::multipliedBy(double factor) {
    return Tint([factor](std::uint32_t color) {
        return changeChannels(color, [factor](int channel) { return channel * factor; });
    });
}

Tint Tint::dividedBy(double divisor) {
    return Tint([divisor](std::uint32_t color) {
        return changeChannels(color, [divisor](int channel) { return channel / divisor; });
    });
}

void Tint::applyTo(DisplayObject* object) const {
    if (Colorable* colorable = tintable(object)) {
        colorable->setColor(_change(colorable->color()));
    } else if (const auto* container = as<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) applyTo(child);
    }
}

}  // namespace kestrun
