#include "platform/display/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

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

bool haveSettings(const DrawList::Batch& one, const DrawList::Batch& other) {
    return one.sheet == other.sheet && one.isSmooth == other.isSmooth && one.blendMode == other.blendMode;
}

/// Batches of one list to be drawn one after another with the same settings.
struct Group {
    std::vector<std::size_t> batches;
    /// Round the pixels of all their facets; empty while they touch none.
    Rectangle bounds;
};

/// Batches do not look further back than this for others with their settings.
constexpr std::size_t MOST_GROUPS_PASSED = 32;
/// Past this many comparisons of facets a batch is taken to touch a group, and stays where it is.
constexpr int MOST_FACETS_COMPARED = 4096;

/// The pixels of each facet of a list, its batches' bounds round them and where each batch's facets begin.
class FacetPixels {
public:
    explicit FacetPixels(const DrawList& list) {
        _facets.reserve(list.facets.size());
        for (const DrawList::Batch& batch : list.batches) {
            _firstFacets.push_back(_facets.size());
            Rectangle bounds;
            for (int facet = 0; facet < batch.facetCount; ++facet) {
                _facets.push_back(pixelsOf(list.facets[_facets.size()], batch.clip));
                bounds = unite(bounds, _facets.back());
            }
            _bounds.push_back(bounds);
        }
        _firstFacets.push_back(_facets.size());
    }

    static Rectangle unite(const Rectangle& bounds, const Rectangle& pixels) {
        if (pixels.isEmpty()) return bounds;
        return bounds.isEmpty() ? pixels : bounds.united(pixels);
    }

    const Rectangle& boundsOf(std::size_t batch) const { return _bounds[batch]; }
    std::size_t firstFacetOf(std::size_t batch) const { return _firstFacets[batch]; }
    std::span<const Rectangle> facetsOf(std::size_t batch) const {
        return std::span(_facets).subspan(_firstFacets[batch], _firstFacets[batch + 1] - _firstFacets[batch]);
    }

    /// Whether a facet of the batch shares a pixel with a facet of the group.
    bool touches(const Group& group, std::size_t batch) const {
        if (!group.bounds.intersects(boundsOf(batch))) return false;
        int compared = 0;
        for (const Rectangle& pixels : facetsOf(batch)) {
            if (!pixels.intersects(group.bounds)) continue;
            for (const std::size_t other : group.batches) {
                if (!pixels.intersects(boundsOf(other))) continue;
                for (const Rectangle& otherPixels : facetsOf(other)) {
                    if (pixels.intersects(otherPixels) || ++compared == MOST_FACETS_COMPARED) return true;
                }
            }
        }
        return false;
    }

private:
    std::vector<Rectangle> _facets;
    std::vector<Rectangle> _bounds;
    std::vector<std::size_t> _firstFacets;
};

}  // namespace

std::vector<Rectangle> pixelsOfBatches(const DrawList& list) {
    const FacetPixels pixels(list);
    std::vector<Rectangle> bounds;
    bounds.reserve(list.batches.size());
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) bounds.push_back(pixels.boundsOf(batch));
    return bounds;
}

void regroupBatches(const DrawList& list, DrawList& grouped) {
    const FacetPixels pixels(list);
    std::vector<Group> groups;
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
        // The batch may be drawn earlier, past every group that none of its pixels shares.
        Group* joined = nullptr;
        for (std::size_t passed = 0; passed < std::min(groups.size(), MOST_GROUPS_PASSED); ++passed) {
            Group& group = groups[groups.size() - 1 - passed];
            if (haveSettings(list.batches[group.batches.front()], list.batches[batch])) {
                joined = &group;
                break;
            }
            if (pixels.touches(group, batch)) break;
        }
        if (!joined) joined = &groups.emplace_back();
        joined->batches.push_back(batch);
        joined->bounds = FacetPixels::unite(joined->bounds, pixels.boundsOf(batch));
    }

    grouped.reset(list.width, list.height);
    for (const Group& group : groups) {
        for (const std::size_t batch : group.batches) {
            const DrawList::Batch& drawn = list.batches[batch];
            if (!grouped.batches.empty() && drawAlike(grouped.batches.back(), drawn)) {
                grouped.batches.back().facetCount += drawn.facetCount;
            } else {
                grouped.batches.push_back(drawn);
            }
            const auto first = list.facets.begin() + static_cast<std::ptrdiff_t>(pixels.firstFacetOf(batch));
            grouped.facets.insert(grouped.facets.end(), first, first + drawn.facetCount);
        }
    }
}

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
