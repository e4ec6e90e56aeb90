#include <benchmark/benchmark.h>

#include "game/service/battle/BattleSimulation.h"
#include "support/rules/RandomBattles.h"

namespace game {
namespace {

// Three against three, automatic. The budget is 2,000 a second.
void automaticBattles(benchmark::State& state) {
    const Runtime runtime;
    enterRealGame();
    MemberList party;
    for (const Job* job :
         std::initializer_list<const Job*>{JobHolder::SENSHI, JobHolder::SOURYO, JobHolder::MAHOTSUKAI})
        party.push_back(DiagnoseService::current().debugCreate("たろう", job, 20));
    const EnemyPartyInfo enemies{{1, 1, 1}};
    double turns = 0;
    for (auto _ : state) {
        for (const MemberPtr& member : party) member->healAll();
        turns += simulateBattle(party, enemies, {.hpCorrection = 10}).turns;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns"] = turns / state.iterations();
}
BENCHMARK(automaticBattles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
