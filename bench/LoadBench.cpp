#include <benchmark/benchmark.h>

#include <ctime>

#include "orvel/assets/OAssetManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/texture/TextureSheet.h"
#include "platform/io/Files.h"

namespace orvel {
namespace {

/// The largest atlas of the home room, which the game used to decode in the frame that loaded it.
constexpr const char* HOME_ATLAS = "img/ruzavu_room.png";

/// Decoding one picture, as a decoding thread does. A frame takes OAssetManager::PIXELS_PER_FRAME pixels of a load, so
/// the budget is that many pixels within a frame, 16 ms, which the counter `secondsPerShare` gives.
void decodeAtlas(benchmark::State& state) {
    const Runtime runtime;
    const Bytes png = Files::read(Files::installed(HOME_ATLAS));
    std::int64_t pixels = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const TexturePtr texture = Texture::fromPng(png, HOME_ATLAS, 2);
        pixels = texture->sheet()->width() * texture->sheet()->height();
        benchmark::DoNotOptimize(texture.get());
    }
    state.counters["pixels"] = static_cast<double>(pixels);
    state.counters["secondsPerShare"] =
        benchmark::Counter(static_cast<double>(pixels) / static_cast<double>(OAssetManager::PIXELS_PER_FRAME),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(decodeAtlas)->Unit(benchmark::kMillisecond);

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Loading the home room's atlas through a manager, frame by frame, until it is in: the time is the whole load, waits
/// for the decoding thread included. The budget is 16 ms of the frame loop's own processor time in any one frame,
/// which the counter `slowestFrameMs` gives.
void loadAtlasFrameByFrame(benchmark::State& state) {
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Runtime runtime;
        const auto assets = make<OAssetManager>();
        assets->enqueue({HOME_ATLAS, "img/ruzavu_room.xml"});
        const Future<> loading = assets->loadQueueAsync();
        while (!loading.isCompleted()) {
            const double start = threadMilliseconds();
            runtime.advanceFrame();
            slowest = std::max(slowest, threadMilliseconds() - start);
        }
        benchmark::DoNotOptimize(assets->getTextureAtlas("ruzavu_room").get());
    }
    state.counters["slowestFrameMs"] = slowest;
}
BENCHMARK(loadAtlasFrameByFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvel
