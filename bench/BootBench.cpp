#include <benchmark/benchmark.h>

#include "game/Main.h"
#include "game/model/flag/FlagId.h"
#include "game/model/record/UserData.h"
#include "game/scenes/boot/BootScene.h"
#include "game/scenes/title/TitleScene.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

// From the launch until the title is active. The fixed waits pass on the virtual clock. The budget is 150 ms.
void bootToTitle(benchmark::State& state) {
    for (auto _ : state) {
        Runtime runtime;
        platform::Stage::current().setScreenSize(640, 1136);
        BootScene::hooks().editData = [] {
            UserData& record = UserData::current();
            for (const int flag :
                 {FlagId::OPENING_DONE_INPUT_NAME, FlagId::OPENING_HERO_IS_DEAD, FlagId::DONE_FIRST_RUZAVU_TALK})
                record.gflags.set(flag);
            record.stageClearCount[1] = 1;
        };
        launch();
        while (!as<TitleScene>($o()->container()->currentScene())) {
            if (runtime.frameCount() > 600) return state.SkipWithError("The title never came");
            runtime.advanceFrame();
        }
    }
}
BENCHMARK(bootToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
