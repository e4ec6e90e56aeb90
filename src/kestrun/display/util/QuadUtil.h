#pragma once

#include <vector>

#include "kestrun/Prelude.h"
#include "platform/display/Quad.h"

namespace kestrun {

/// Makes quads of one colour and gradations. The sizes of gradations are cut to whole units.
struct QuadUtil {
    using Colors = std::vector<std::uint32_t>;
    using Weights = std::vector<double>;

    QuadUtil() = delete;

    static Ref<Quad> createFromRectangle(const Rectangle& area, std::uint32_t color, double alpha = 1);
    /// Of the viewport's size, at the origin.
    static Ref<Quad> createStageSizeQuad(std::uint32_t color, double alpha = 1);

    static Ref<Quad> createVerticalGradation(double width, double height, std::uint32_t top, std::uint32_t bottom);
    static Ref<Quad> createHorizontalGradation(double width, double height, std::uint32_t left, std::uint32_t right);

    /// One band between each two neighbouring colours, from (x, y) on. They are equal unless weights are given.
    static std::vector<Ref<Quad>> createMultipleVerticalGradations(double width, double height, const Colors& colors,
                                                                   double x = 0, double y = 0,
                                                                   const Weights& weights = {});
    static std::vector<Ref<Quad>> createMultipleHorizontalGradations(double width, double height, const Colors& colors,
                                                                     double x = 0, double y = 0,
                                                                     const Weights& weights = {});
};

}  // namespace kestrun
