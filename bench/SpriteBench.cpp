#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/OffscreenContext.h"

namespace platform {
namespace {

/// Two thousand images of one atlas that drift and turn.
class SpriteSwarm {
public:
    SpriteSwarm() {
        const TexturePtr atlas = Texture::fromColor(128, 8);
        for (int index = 0; index < SPRITES; ++index)
            stage.addChild(make<Image>(atlas->subTexture({index % 16 * 8.0, 0, 8, 8})))->alignPivot();
    }

    void move() {
        ++_frame;
        for (int index = 0; DisplayObject * sprite : stage.children()) {
            sprite->setPosition((index * 37 + _frame) % 320, (index * 91 + _frame) % 480);
            sprite->setRotation((index++ + _frame) % 360 * 0.0175);
        }
    }

    Runtime runtime;
    Stage& stage = Stage::current();

private:
    static constexpr int SPRITES = 2000;

    int _frame = 0;
};

/// Walking the tree and filling the batch, after every sprite has moved. The budget is 150 microseconds.
void batchSprites(benchmark::State& state) {
    SpriteSwarm swarm;
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        swarm.move();
        state.ResumeTiming();
        list.reset(swarm.stage.screenWidth(), swarm.stage.screenHeight());
        Painter(list).paint(swarm.stage, {swarm.stage.screenMatrix()});
        benchmark::DoNotOptimize(list.facets.data());
    }
    state.counters["sprites"] = static_cast<double>(list.facets.size());
    state.counters["drawCalls"] = static_cast<double>(list.batches.size());
}
BENCHMARK(batchSprites)->Unit(benchmark::kMicrosecond);

/// The same all the way to pixels in memory, which depends on the graphics driver.
void drawSprites(benchmark::State& state) {
    SpriteSwarm swarm;
    const OffscreenContext context;
    Renderer renderer;
    for ([[maybe_unused]] auto iteration : state) {
        swarm.move();
        benchmark::DoNotOptimize(renderer.capture(swarm.stage));
    }
    state.counters["drawCalls"] = renderer.drawCallCount();
}
BENCHMARK(drawSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace platform
