/*
 * Checks `regroupBatches`, which reorders a list of batches so that batches with equal settings
 * merge, without changing what overlapping squares look like. `listOf` builds a draw list from
 * short descriptions, and `drawOrder` turns the result back into strings such as "a 0 20" that can
 * be compared. One test goes through single situations, the other regroups a result once more.
 */
#include "platform/display/render/DrawList.h"

#include <gmock/gmock.h>

#include "platform/display/texture/TextureSheet.h"

namespace platform {
namespace {

using Sheet = std::shared_ptr<const TextureSheet>;

const Rectangle SCREEN{0, 0, 100, 100};

/// A batch of squares of side 10, each named by its left edge and top edge.
struct Drawn {
    // A null sheet stands for plain squares without a texture.
    Sheet sheet;
    std::vector<Point> squares;
    BlendMode blendMode = BlendMode::NORMAL;
    Rectangle clip = SCREEN;
};

DrawList listOf(const std::vector<Drawn>& batches) {
    DrawList list;
    list.reset(100, 100);
    for (const Drawn& drawn : batches) {
        list.batches.push_back(
            {drawn.sheet, false, drawn.blendMode, drawn.clip, static_cast<int>(drawn.squares.size())});
        // All batches share one row of facets. A batch owns as many as its count says, following
        // those of the batches before it, so both lists must be filled in the same order.
        for (const Point& at : drawn.squares) {
            const auto corner = [](double x, double y) { return DrawList::Vertex{float(x), float(y), 0, 0, {}}; };
            list.facets.push_back(
                {corner(at.x, at.y), corner(at.x + 10, at.y), corner(at.x, at.y + 10), corner(at.x + 10, at.y + 10)});
        }
    }
    return list;
}

/// Each batch as its sheet's name and its squares' left edges, in the order that they are drawn.
std::vector<std::string> drawOrder(const DrawList& list, const std::map<const TextureSheet*, std::string>& names) {
    std::vector<std::string> order;
    // Runs on across the batches, since a batch does not store where its facets begin.
    std::size_t facet = 0;
    for (const DrawList::Batch& batch : list.batches) {
        std::string shown = names.at(batch.sheet.get());
        for (int index = 0; index < batch.facetCount; ++index) shown += fmt::format(" {}", list.facets[facet++][0].x);
        order.push_back(shown);
    }
    return order;
}

TEST(DrawListTest, BatchesMoveBackToTheirLikesOnlyPastPixelsThatTheyLeaveAlone) {
    // Two sheets of equal content are still different sheets: names are looked up by address.
    const Sheet a = std::make_shared<TextureSheet>(Bitmap(4, 4));
    const Sheet b = std::make_shared<TextureSheet>(Bitmap(4, 4));
    const std::map<const TextureSheet*, std::string> names{{a.get(), "a"}, {b.get(), "b"}, {nullptr, "plain"}};
    const Rectangle left{0, 0, 50, 100};
    struct Case {
        const char* what;
        std::vector<Drawn> batches;
        std::vector<std::string> expected;
    };
    // In the second case the last square starts at 8 while the one between reaches to 15, so it
    // must stay on top. In the third, 10 to 20 and 20 to 30 only touch, and the merge is allowed.
    // In the fourth, the square at 70 is free, but the one at 35 overlaps that at 30, and a batch
    // moves as a whole or not at all.
    const Case cases[] = {
        {"labels on panels side by side",
         {{a, {{0, 0}}}, {b, {{2, 2}}}, {a, {{20, 0}}}, {b, {{22, 2}}}, {a, {{40, 0}}}, {b, {{42, 2}}}},
         {"a 0 20 40", "b 2 22 42"}},
        {"a batch over the one between", {{a, {{0, 0}}}, {b, {{5, 5}}}, {a, {{8, 8}}}}, {"a 0", "b 5", "a 8"}},
        {"touching edges share no pixel", {{a, {{0, 0}}}, {b, {{10, 0}}}, {a, {{20, 0}}}}, {"a 0 20", "b 10"}},
        {"one facet of several in the way",
         {{a, {{0, 0}}}, {b, {{50, 50}, {30, 0}}}, {a, {{35, 5}, {70, 0}}}},
         {"a 0", "b 50 30", "a 35 70"}},
        {"not past a batch that has moved back",
         {{nullptr, {{0, 50}}}, {a, {{0, 0}}}, {b, {{20, 0}}}, {a, {{40, 0}}}, {nullptr, {{45, 5}}}},
         {"plain 0", "a 0 40", "b 20", "plain 45"}},
        {"another blending is other settings",
         {{a, {{0, 0}}}, {b, {{20, 0}}}, {a, {{40, 0}}, BlendMode::ADD}, {a, {{60, 0}}}},
         {"a 0 60", "b 20", "a 40"}},
        {"other clips stay apart but follow one another",
         {{a, {{0, 0}}}, {b, {{20, 0}}}, {a, {{40, 0}}, BlendMode::NORMAL, left}},
         {"a 0", "a 40", "b 20"}},
    };
    for (const Case& test : cases) {
        const DrawList list = listOf(test.batches);
        // Left without a size on purpose: regrouping has to carry over the width and height, and
        // lose or double no facet.
        DrawList grouped;
        regroupBatches(list, grouped);
        EXPECT_EQ(drawOrder(grouped, names), test.expected) << test.what;
        EXPECT_EQ(grouped.facets.size(), list.facets.size()) << test.what;
        EXPECT_EQ(std::make_pair(grouped.width, grouped.height), std::make_pair(100, 100)) << test.what;
    }
}

TEST(DrawListTest, RegroupingARegroupedListLeavesItAsItIs) {
    const Sheet a = std::make_shared<TextureSheet>(Bitmap(4, 4));
    const Sheet b = std::make_shared<TextureSheet>(Bitmap(4, 4));
    std::vector<Drawn> batches;
    for (int row = 0; row < 8; ++row) {
        // Rows are 12 apart and labels end 11.5 below their row's start, so a row touches no
        // earlier label. The last label spans 85.5 to 95.5 and overlaps the plain squares that
        // begin at 95. It stays a batch of its own, after sheet a, the other labels and the plain
        // squares.
        batches.push_back({a, {{0, row * 12.0}, {40, row * 12.0}}});
        batches.push_back({b, {{3, row * 12 + 1.5}}});
        batches.push_back({nullptr, {{row * 9.0, 95}}});
    }
    DrawList once;
    regroupBatches(listOf(batches), once);
    EXPECT_EQ(once.batches.size(), 4) << "the last row's label meets the strip of plain squares along the bottom";
    DrawList twice;
    regroupBatches(once, twice);
    EXPECT_EQ(twice, once);
}

}  // namespace
}  // namespace platform
