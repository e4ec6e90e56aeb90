#include "platform/display/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace platform {
namespace {

/// Which batch draws each facet.
std::vector<std::size_t> batchesOfFacets(const DrawList& list) {
    std::vector<std::size_t> batchOf;
    batchOf.reserve(list.facets.size());
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch)
        batchOf.insert(batchOf.end(), list.batches[batch].facetCount, batch);
    return batchOf;
}

/// Two facets give the same pixels where they are drawn over the same ones: their corners and their batches' settings,
/// the count of facets in a batch apart.
bool drawAlike(const DrawList::Batch& one, const DrawList::Batch& other) {
    return one.sheet == other.sheet && one.isSmooth == other.isSmooth && one.blendMode == other.blendMode &&
           one.clip == other.clip;
}

/// The whole pixels that a facet may touch.
Rectangle pixelsOf(const std::array<DrawList::Vertex, 4>& corners, const Rectangle& clip) {
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&DrawList::Vertex::x));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&DrawList::Vertex::y));
    const Rectangle shown = Rectangle::fromEdges(left, top, right, bottom).intersection(clip);
    return Rectangle::fromEdges(std::floor(shown.x), std::floor(shown.y), std::ceil(shown.right()),
                                std::ceil(shown.bottom()));
}

double sizeOf(const Rectangle& area) {
    return area.width * area.height;
}

/// Each area is another pass over the list, so changes lying apart, such as two bobbing arrows at either end of the
/// screen, are drawn apart, and changes near one another together.
constexpr std::size_t MOST_AREAS = 4;

/// Joins the pixels to the area that would grow least by them, unless that would draw more than either holds anew
/// and there is room for an area of their own.
void include(std::vector<Rectangle>& areas, const Rectangle& pixels) {
    const auto growth = [&](const Rectangle& area) {
        return sizeOf(area.united(pixels)) - sizeOf(area) - sizeOf(pixels);
    };
    const auto nearest = std::ranges::min_element(areas, {}, growth);
    if (nearest != areas.end() &&
        (areas.size() == MOST_AREAS || growth(*nearest) <= std::max(sizeOf(*nearest), sizeOf(pixels)))) {
        *nearest = nearest->united(pixels);
    } else {
        areas.push_back(pixels);
    }
}

}  // namespace

std::vector<Rectangle> changedAreas(const DrawList& before, const DrawList& after) {
    const std::vector<std::size_t> batchBefore = batchesOfFacets(before);
    const std::vector<std::size_t> batchAfter = batchesOfFacets(after);
    const auto same = [&](std::size_t one, std::size_t other) {
        return before.facets[one] == after.facets[other] &&
               drawAlike(before.batches[batchBefore[one]], after.batches[batchAfter[other]]);
    };
    const std::size_t shorter = std::min(before.facets.size(), after.facets.size());
    std::size_t first = 0;
    while (first < shorter && same(first, first)) ++first;
    std::size_t last = 0;
    while (first + last < shorter && same(before.facets.size() - 1 - last, after.facets.size() - 1 - last)) ++last;

    std::vector<Rectangle> areas;
    const auto add = [&](const DrawList& list, const std::vector<std::size_t>& batchOf) {
        for (std::size_t facet = first; facet < list.facets.size() - last; ++facet) {
            const Rectangle pixels = pixelsOf(list.facets[facet], list.batches[batchOf[facet]].clip);
            if (!pixels.isEmpty()) include(areas, pixels);
        }
    };
    add(before, batchBefore);
    add(after, batchAfter);
    return areas;
}

}  // namespace platform
