/*
 * Turns the arguments the app was invoked with into a developer launch, and starts it.
 * getTestEvent() waits for the next invoke signal and leaves its answer in two places: a map test
 * travels in the returned testEvent, while a battle test only raises the BattleTest::isTesting()
 * flag. isTest() and start() look to both. Either test tops up the party first and then replaces
 * the running scene.
 */
#include "game/scenes/boot/DeveloperLaunch.h"

#include "game/display/Kit.h"
#include "game/display/anim/AnimLocator.h"
#include "game/model/job/JobHolder.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle_test/BattleTest.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/NameImageHolder.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Log.h"
#include "platform/host/NativeApplication.h"
#include "platform/io/Files.h"

namespace game {
namespace {

// Members already in the record stay, and the index goes on from their number. With two members
// present, the first one created is named 2郎.
void fillParty(MemberPtr (*create)(const std::string& name)) {
    UserData& record = UserData::current();
    for (int index = record.memberNum(); index < UserData::MEMBER_PER_PARTY; ++index)
        record.addMember(create(fmt::format("{}郎", index)));
}

/// A map that belongs to no stage gets one of its own, for the rest of the run.
const Stage* stageOfTest(const MapSceneData& test) {
    if (const Stage* stage = $master().getStageById(test.stageId)) return stage;
    Stage& stage = Runtime::current().emplaceSingle<Stage>(MapInitialData{.event = test.event});
    stage.id = test.stageId;
    stage.limitJobRank = Stage::ANY_JOB_RANK;
    return &stage;
}

Future<> startMapTest(MapSceneData test) {
    fillParty(
        [](const std::string& name) { return DiagnoseService::current().debugCreate(name, JobHolder::TOUZOKU, 20); });
    // The suffix counts only after at least one character: area1.stage opens the world map, a bare
    // .stage goes on to the field map. The world map needs none of the steps below, so this branch
    // ends early.
    const std::size_t worldSuffix = test.event.find(".stage");
    if (worldSuffix != std::string::npos && worldSuffix > 0) {
        co_await $o()->container()->replaceScene(Scenes::worldMap(test));
        co_return;
    }
    $userData().healAll();
    UserData::current().currentStageState = std::make_shared<StageState>(stageOfTest(test));
    NameImageHolder::createForParty();
    co_await AnimLocator::load();
    co_await $o()->container()->replaceScene(Scenes::fieldMap(test));
}

Future<> startBattleTest() {
    // Comes before the party is filled, so that saving is off by the first change to the record.
    $userData().isSavingOff = true;
    fillParty([](const std::string& name) { return DiagnoseService::current().diagnose(0, name, /*consume=*/false); });
    return $o()->container()->replaceScene(Scenes::battleTestReady());
}

}  // namespace

Future<DeveloperLaunch> DeveloperLaunch::getTestEvent() {
    const std::vector<std::string> arguments = co_await Futures::next(NativeApplication::current().sigInvoke);
    if (arguments.size() == 1 && arguments[0] == "battle_test") BattleTest::isTesting() = true;
    if (arguments.size() < 2) co_return {};

    if (!Files::isPlainName(arguments[0])) {
        Log::warning("A map test takes a plain file name, not {}", arguments[0]);
        Toast::show("テストするマップはファイル名だけで指定してください", 10);
        co_return {};
    }
    Toast::show(fmt::format("@Test{} {}", arguments[0], arguments[1]), 10);
    co_return {MapSceneData{.event = arguments[0], .stageId = StringUtil::toIntOrZero(arguments[1])}};
}

bool DeveloperLaunch::isTest() const {
    return testEvent || BattleTest::isTesting();
}

// Call it only when isTest() is true: with no testEvent it opens the battle test, even if nobody
// asked for one.
Future<> DeveloperLaunch::start() const {
    return testEvent ? startMapTest(*testEvent) : startBattleTest();
}

}  // namespace game
