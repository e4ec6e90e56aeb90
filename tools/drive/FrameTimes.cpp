/*
 * Gathers the time of each frame in seconds and turns it into a text report in milliseconds. `add`
 * appends one entry to each of two parallel lists, so the same index in both means the same frame,
 * and `report` sums them pairwise. What the lists cannot give back later, the scene of a slow
 * frame, is noted while the run goes. `report` changes nothing and copes with a run that has no
 * frames yet.
 */
#include "drive/FrameTimes.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>

#include "orvel/assets/OAssetManager.h"

namespace drive {
namespace {

constexpr std::size_t SLOWEST_KEPT = 10;
/// No frame may take longer, loads and saves included.
constexpr double BUDGET_MILLISECONDS = 16;

/// In milliseconds, by the nearest rank.
double percentile(std::vector<float> values, double share) {
    // Without values the rank below would be 0 - 1, which wraps round to a huge unsigned index.
    if (values.empty()) return 0;
    // For example, 5 values and a share of 0.5 give ceil(2.5) - 1 = 2, the middle one; 200 values
    // and 0.999 give ceil(199.8) - 1 = 199, the largest. The share has to be above 0.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    // Puts just the value of that rank in its sorted place, and shuffles the others, which is why
    // `values` is a copy: the lists of frames must keep their order to stay paired.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank] * 1e3;
}

double maximum(const std::vector<float>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values) * 1e3;
}

}  // namespace

void FrameTimes::add(double update, double batching, const std::function<std::string()>& scene) {
    _updates.push_back(static_cast<float>(update));
    _batchings.push_back(static_cast<float>(batching));
    const double milliseconds = (update + batching) * 1e3;
    // A frame of exactly 16 ms is within the budget. The scene is asked for here even if the frame
    // does not get among the slowest.
    if (milliseconds > BUDGET_MILLISECONDS) ++_overBudget[scene()];
    // Puts the longer time first, so the back of `_slowest` is the quickest frame kept and the one
    // to give way.
    const auto faster = [](const Slow& a, const Slow& b) { return a.milliseconds > b.milliseconds; };
    if (_slowest.size() == SLOWEST_KEPT && milliseconds <= _slowest.back().milliseconds) return;
    if (_slowest.size() == SLOWEST_KEPT) _slowest.pop_back();
    // The frame's time is already in `_updates`, so its size is the frame's number counted from 1.
    _slowest.push_back({milliseconds, _updates.size(), scene()});
    std::ranges::sort(_slowest, faster);
}

std::string FrameTimes::report() const {
    std::vector<float> wholes(_updates.size());
    std::ranges::transform(_updates, _batchings, wholes.begin(), std::plus<>());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::string text = fmt::format("frames {}\n", wholes.size());
    for (const auto& [name, values] :
         {std::pair{"update", &_updates}, {"batching", &_batchings}, {"update+batching", &wholes}}) {
        text += fmt::format("{} ms: median {:.3f} p99 {:.3f} p99.9 {:.3f} max {:.3f}\n", name, percentile(*values, 0.5),
                            percentile(*values, 0.99), percentile(*values, 0.999), maximum(*values));
    }
    text += fmt::format("frames over {} ms: {}\n", BUDGET_MILLISECONDS,
                        std::ranges::count_if(wholes, [](float s) { return s * 1e3 > BUDGET_MILLISECONDS; }));
    for (const auto& [scene, count] : _overBudget) text += fmt::format("  {} in {}\n", count, scene);
    text += "slowest:\n";
    for (const Slow& slow : _slowest)
        text += fmt::format("  frame {} {:.3f} ms {}\n", slow.frame, slow.milliseconds, slow.scene);
    const PictureDecoder::Statistics& decoding = _decoding;
    // Turns seconds per pixel into the milliseconds that one frame's allowance of pixels takes.
    const double perShare = static_cast<double>(OAssetManager::PIXELS_PER_FRAME) * 1e3;
    text += fmt::format(
        "pictures decoded off the frame loop: {}, {:.1f} million pixels, {:.3f} s of processor time; a frame's share "
        "of "
        "pixels took {:.1f} ms on average, {:.1f} ms at the slowest\n",
        decoding.pictures, static_cast<double>(decoding.pixels) / 1e6, decoding.decodingSeconds,
        decoding.pixels ? decoding.decodingSeconds / static_cast<double>(decoding.pixels) * perShare : 0,
        decoding.slowestSecondsPerPixel * perShare);
    text += fmt::format("waits of the frame loop for a picture: {}, {:.1f} ms in all, the longest {:.1f} ms\n",
                        decoding.waits, decoding.waitingSeconds * 1e3, decoding.longestWaitSeconds * 1e3);
    // Linux gives `ru_maxrss` in kilobytes.
    text += fmt::format("peak resident memory {:.1f} MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    return text;
}

}  // namespace drive
