/*
 * Builds single quads, and rows or columns of gradation quads that meet without gaps. For a
 * multiple gradation, cutBands splits the length into whole-unit bands, and a gradation quad is
 * made for each and shifted by the band's offset. Neighbouring bands share a colour at their
 * common edge, so the colours run on smoothly.
 */
#include "kestrun/display/util/QuadUtil.h"

#include <numeric>

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "orvel/core/Orvel.h"

namespace kestrun {
namespace {

struct Band {
    double offset;
    double length;
    std::uint32_t from;
    std::uint32_t to;
};

/// Shares are rounded up, and the last band is cut so that it ends at the total.
std::vector<Band> cutBands(double total, const QuadUtil::Colors& colors, const QuadUtil::Weights& weights) {
    total = std::trunc(total);
    // The size is cast to int before subtracting, so no colours give -1 and one colour gives 0.
    // The loop then never runs and the result is empty.
    const int count = static_cast<int>(colors.size()) - 1;
    const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);

    std::vector<Band> bands;
    double offset = 0;
    for (int index = 0; index < count; ++index) {
        // Weights need one entry per band, since at() throws when one is missing. Only their
        // proportions count: weights 1 and 3 over 10 give shares of 3 and 8, and the second band
        // is cut to 7.
        const double share = std::ceil(weights.empty() ? total / count : total * (weights.at(index) / weightSum));
        // Four colours over 100 give shares of 34, so the bands are 34, 34 and 32 long. When
        // rounding uses up the total early, later bands get length 0 instead of a negative one: 5
        // over four bands gives 2, 2, 1 and 0.
        bands.push_back({offset, std::clamp(total - offset, 0.0, share), colors[index], colors[index + 1]});
        offset += share;
    }
    return bands;
}

// Corners run top left, top right, bottom left, bottom right; both callers rely on this order.
Ref<Quad> gradation(double width, double height, const std::array<std::uint32_t, 4>& corners) {
    const auto quad = make<Quad>(std::trunc(width), std::trunc(height));
    for (int corner = 0; corner < 4; ++corner) quad->setVertexColor(corner, corners[corner]);
    return quad;
}

}  // namespace

Ref<Quad> QuadUtil::createFromRectangle(const Rectangle& area, std::uint32_t color, double alpha) {
    return $(make<Quad>(area.width, area.height, color)).point(area.topLeft()).alpha(alpha).get();
}

Ref<Quad> QuadUtil::createStageSizeQuad(std::uint32_t color, double alpha) {
    const ViewportConfig& viewport = $o()->viewportConfig();
    return $(make<Quad>(viewport.width, viewport.height, color)).alpha(alpha).get();
}

Ref<Quad> QuadUtil::createVerticalGradation(double width, double height, std::uint32_t top, std::uint32_t bottom) {
    return gradation(width, height, {top, top, bottom, bottom});
}

Ref<Quad> QuadUtil::createHorizontalGradation(double width, double height, std::uint32_t left, std::uint32_t right) {
    return gradation(width, height, {left, right, left, right});
}

std::vector<Ref<Quad>> QuadUtil::createMultipleVerticalGradations(double width, double height, const Colors& colors,
                                                                  double x, double y, const Weights& weights) {
    std::vector<Ref<Quad>> quads;
    for (const Band& band : cutBands(height, colors, weights))
        quads.push_back(
            $(createVerticalGradation(width, band.length, band.from, band.to)).pos(x, y + band.offset).get());
    return quads;
}

std::vector<Ref<Quad>> QuadUtil::createMultipleHorizontalGradations(double width, double height, const Colors& colors,
                                                                    double x, double y, const Weights& weights) {
    std::vector<Ref<Quad>> quads;
    for (const Band& band : cutBands(width, colors, weights))
        quads.push_back(
            $(createHorizontalGradation(band.length, height, band.from, band.to)).pos(x + band.offset, y).get());
    return quads;
}

}  // namespace kestrun
