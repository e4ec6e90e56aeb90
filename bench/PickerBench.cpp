#include <benchmark/benchmark.h>

#include "game/Main.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/scenes/boot/BootScene.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "orvel/core/Orvel.h"
#include "platform/display/render/Painter.h"

namespace game {

namespace {

/// Every other name needs the device font.
void setUpFullRoster() {
    UserData& record = UserData::current();
    for (const int flag :
         {FlagId::OPENING_DONE_INPUT_NAME, FlagId::OPENING_HERO_IS_DEAD, FlagId::DONE_FIRST_RUZAVU_TALK})
        record.gflags.set(flag);
    record.stageClearCount[1] = 1;
    for (int index = 0; index < UserData::MAX_MEMBER_LIMIT; ++index) {
        const std::string name = fmt::format("{}{}", index % 2 == 0 ? "ゆうしゃ" : "용사", index);
        const MemberPtr member = Member::create(name, JobHolder::get(index % 100), 1 + index % 30);
        member->setFavo(index % 7 == 0);
        record.addMember(member);
    }
}

// A frame of scrolling through the largest roster: its update and its batching. The budget is 1 ms and 30 draw calls.
void pickerScrollFrame(benchmark::State& state) {
    constexpr double UNITS_A_FRAME = 12;
    Runtime runtime;
    platform::Stage& stage = platform::Stage::current();
    stage.setScreenSize(640, 1136);
    BootScene::hooks().editData = setUpFullRoster;
    launch();
    runtime.advance(8);
    const auto picker = make<ChoiceMemberScene>(UserData::current().getAllMembersAsVector(), "");
    $o()->container()->pushScene(SceneProvider::fromInstance(picker));
    runtime.advance(1);
    if (!picker->isActive()) return state.SkipWithError("The picker never opened");
    auto* grid = as<ScrollList>(picker->getChildAt(0));

    DrawList list;
    std::size_t mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        grid->setVerticalScrollPosition(
            std::fmod(grid->verticalScrollPosition() + UNITS_A_FRAME, grid->maxVerticalScrollPosition()));
        runtime.advanceFrame();
        list.reset(stage.screenWidth(), stage.screenHeight());
        Painter(list).paint(stage, {stage.screenMatrix()});
        mostDrawCalls = std::max(mostDrawCalls, list.batches.size());
    }
    state.counters["mostDrawCalls"] = static_cast<double>(mostDrawCalls);
}
BENCHMARK(pickerScrollFrame)->Unit(benchmark::kMicrosecond)->Iterations(5'000);

}  // namespace

}  // namespace game
