#include <benchmark/benchmark.h>

#include "game/Main.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/boot/BootScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "platform/display/render/Painter.h"

namespace game {

namespace {

void setUpBattleParty() {
    UserData& record = UserData::current();
    for (const int flag :
         {FlagId::OPENING_DONE_INPUT_NAME, FlagId::OPENING_HERO_IS_DEAD, FlagId::DONE_FIRST_RUZAVU_TALK,
          FlagId::UNLOCK_CHLOE, FlagId::EXIST_PIRUKE, FlagId::DONE_FIRST_PIRUKE_HELP})
        record.gflags.set(flag);
    record.stageClearCount[1] = 1;
    for (const Job* job : {JobHolder::SENSHI, JobHolder::SOURYO, JobHolder::MAHOTSUKAI}) {
        const MemberPtr member = DiagnoseService::current().debugCreate(job->displayName, job, 60);
        member->nakedParameters.maxHp = 1'000'000;
        record.addMember(member);
    }
}

// A frame of an automatic battle against two rows: its update and its batching. The budget is 1 ms and 30 draw calls.
void battleFrame(benchmark::State& state) {
    Runtime runtime;
    platform::Stage& stage = platform::Stage::current();
    stage.setScreenSize(640, 1136);
    BootScene::hooks().editData = setUpBattleParty;
    launch();
    runtime.advance(8);
    $userData().startStage($master().getStageById(1));
    const BattleSceneData data{.enemyPartyInfo = EnemyPartyInfo{{2, 1, 3, 4}, {5, 7}}, .hpCorrection = 100'000};
    $o()->container()->replaceScene(Scenes::battle(std::make_shared<BattleSceneData>(data)));
    runtime.advance(4);
    const auto* scene = as<BattleScene>($o()->container()->currentScene());
    if (!scene) return state.SkipWithError("The battle never began");
    scene->ui->view->BattleActionButtons_->BattleStatusButton_->sigPush.dispatch(nullptr);

    DrawList list;
    std::size_t mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        runtime.advanceFrame();
        list.reset(stage.screenWidth(), stage.screenHeight());
        Painter(list).paint(stage, {stage.screenMatrix()});
        mostDrawCalls = std::max(mostDrawCalls, list.batches.size());
    }
    state.counters["mostDrawCalls"] = static_cast<double>(mostDrawCalls);
}
BENCHMARK(battleFrame)->Unit(benchmark::kMicrosecond)->Iterations(10'000);

}  // namespace

}  // namespace game
