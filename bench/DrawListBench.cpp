#include <benchmark/benchmark.h>

#include "platform/display/render/DrawList.h"
#include "platform/display/texture/TextureSheet.h"

namespace platform {
namespace {

/// A list of forty rows as a menu shows them, each a framed panel of nine facets, a label of twelve glyphs on it and a
/// plain bar beside it: 120 batches of 880 facets, more than the busiest screen of the game draws.
DrawList menuRows() {
    const auto panels = std::make_shared<TextureSheet>(Bitmap(64, 64));
    const auto glyphs = TextureSheet::ofCoverage(64, 64);
    DrawList list;
    list.reset(640, 1136);
    const Rectangle screen{0, 0, 640, 1136};
    const auto add = [&](const std::shared_ptr<const TextureSheet>& sheet, int count, float left, float top,
                         float side) {
        list.batches.push_back({sheet, true, BlendMode::NORMAL, screen, count});
        for (int index = 0; index < count; ++index) {
            const float x = left + static_cast<float>(index) * side;
            const auto corner = [](float cornerX, float cornerY) {
                return DrawList::Vertex{cornerX, cornerY, 0, 0, {}};
            };
            list.facets.push_back(
                {corner(x, top), corner(x + side, top), corner(x, top + side), corner(x + side, top + side)});
        }
    };
    for (int row = 0; row < 40; ++row) {
        const float top = static_cast<float>(row) * 28;
        add(panels, 9, 10, top, 26);
        add(glyphs, 12, 20, top + 4, 18);
        add(nullptr, 1, 600, top, 26);
    }
    return list;
}

/// What the window's renderer does to each list before drawing it.
void regroupMenuRows(benchmark::State& state) {
    const DrawList list = menuRows();
    DrawList grouped;
    for ([[maybe_unused]] auto iteration : state) {
        regroupBatches(list, grouped);
        benchmark::DoNotOptimize(grouped.facets.data());
    }
    state.counters["batches"] = static_cast<double>(list.batches.size());
    state.counters["regrouped"] = static_cast<double>(grouped.batches.size());
}
BENCHMARK(regroupMenuRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
