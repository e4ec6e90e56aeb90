#include <benchmark/benchmark.h>

#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/service/MasterService.h"
#include "platform/core/Runtime.h"
#include "support/rules/FilledRecord.h"
#include "support/rules/TestMaster.h"

namespace game {
namespace {

// From the baked files. The budget is 20 ms.
void loadMasterData(benchmark::State& state) {
    for (auto _ : state) {
        const Runtime runtime;
        const Future<> loaded = $master().load();
        if (loaded.isFailed()) return state.SkipWithError(loaded.failure().message().c_str());
    }
}
BENCHMARK(loadMasterData)->Unit(benchmark::kMillisecond);

struct FullRoster {
    FullRoster() {
        useTestMaster();
        fillRecord(UserData::MAX_MEMBER_LIMIT);
    }

    Runtime runtime;
};

// The budget is 2 ms for each of these two.
void writeFullRecord(benchmark::State& state) {
    const FullRoster roster;
    for (auto _ : state) benchmark::DoNotOptimize(UserData::current().toByteArray());
}
BENCHMARK(writeFullRecord)->Unit(benchmark::kMillisecond);

void readFullRecord(benchmark::State& state) {
    const FullRoster roster;
    const Bytes saved = UserData::current().toByteArray();
    for (auto _ : state) {
        DataReader reader(saved);
        UserData::current().fromDataReader(reader);
    }
}
BENCHMARK(readFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
