#include <benchmark/benchmark.h>

#include "game/model/item/CrystalBall.h"
#include "game/model/record/UserData.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/Diagnosis.h"
#include "platform/core/Runtime.h"
#include "support/rules/TestMaster.h"

namespace game {
namespace {

/// From the typed name to the creature, without the report to the server. The budget is 100,000 a second.
void diagnoseNames(benchmark::State& state) {
    const Runtime runtime;
    useTestMaster();
    UserData::current().setRank(30);
    UserData::current().addClearStageCount(3);

    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::string name = DiagnoseService::getDiagnoseName(fmt::format("た・ろう{}", ++count));
        benchmark::DoNotOptimize(Diagnosis(name, count % CrystalBall::totalNum, /*forReward=*/false).run());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(diagnoseNames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
