/*
 * Walks the list of stage types and the list of stages under one type by taps, with twelve extra
 * stages fed into the master data. The record is the shared state: tests write flags and clear
 * counts into it before a scene is entered or returned to, and then read the widgets that result.
 * Waits between steps let transitions and pop-in animations run.
 */
#include "game/model/flag/FlagId.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageType.h"
#include "game/scenes/substage/StageListScene.h"
#include "game/scenes/substage/StageTypeListScene.h"
#include "game/service/MasterService.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/widget/BobbingFinger.h"
#include "game/ui/widget/Labels.h"
#include "support/screens/PickerTest.h"

namespace game {
namespace {

constexpr int FIRST_ROAD = 501;
constexpr int ROAD_COUNT = 12;

/// A training road on which each stage opens the next.
std::string trainingRoadRows() {
    // The rewards repeat every five stages: 501 and 506 get "5@2", 505 and 510 get none.
    constexpr std::string_view REWARDS[] = {"5@2", "1000M", "20C", "「たろう」", ""};
    std::string rows;
    for (int index = 0; index < ROAD_COUNT; ++index) {
        // Stage 501 requires stage 8; each later one requires its predecessor, so 502 needs 501.
        // Doubled braces come out of fmt as single ones.
        rows += fmt::format(
            R"({}{{"id": {}, "tag": "training_load", "event": "road.event", "name": "はてしない修業の道 その{}",
                "comsumeStamina": 25, "limitJobRank": -1, "needClearStageIds": {}, "reward": "{}",
                "m1:type": 7, "m1:reward": "5@3", "m2:type": 5, "m2:param1": 12, "m2:reward": "10C"}})",
            index > 0 ? "," : "", FIRST_ROAD + index, index + 1, index > 0 ? FIRST_ROAD + index - 1 : 8,
            REWARDS[index % 5]);
    }
    return R"({"Stage": [)" + rows + "]}";
}

class SubStageList : public PickerTest {
protected:
    SubStageList() : PickerTest({.screen = SHORT_SCREEN, .moreRows = trainingRoadRows()}) {
        // Stage 8 is what the first road asks for, so 501 is open from the start.
        for (const int stageId : {8, 13}) record().stageClearCount[stageId] = 1;
        GlobalUiManager::initialize();
    }

    // Clearing n roads opens n + 1 of them, up to the twelve there are. A second call with a
    // larger count extends the first.
    static void clearRoads(int count) {
        for (int index = 0; index < count; ++index) record().stageClearCount[FIRST_ROAD + index] = 1;
    }

    static void goBack() {
        phone().back();
        phone().wait(0.6);
    }

    static void openRoad() {
        phone().tap("修業の道");
        phone().wait(1);
    }
};

TEST_F(SubStageList, TheTutorialLeadsToTheFirstStage) {
    record().gflags.set(FlagId::START_SUB_STAGE_TUTORIAL);
    enter<StageTypeListScene>();
    phone().wait(0.5);
    shot("sub-types-tutorial");
    EXPECT_FALSE(find<SubStageTypeButton>()->isEnable());
    openRoad();
    EXPECT_TRUE(phone().shows("修業の道とは？"));
    phone().tap("OK");
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("消耗してしまうんだけどね。"); }, 10));
    shot("sub-talk");
    // Going back must do nothing while the talk runs: the list stays, and the tabs stay locked
    // until the finger appears.
    goBack();
    EXPECT_TRUE(find<StageListScene>());
    EXPECT_FALSE(GlobalTab::instance()->touchable());
    // Taps through a talk of unknown length, giving up after 40 so that a stuck talk fails the
    // assertion instead of hanging.
    for (int taps = 0; taps < 40 && !find<BobbingFinger>(); ++taps) {
        phone().tap(Point{160, 300});
        phone().wait(0.5);
    }
    ASSERT_TRUE(find<BobbingFinger>());
    EXPECT_TRUE(GlobalTab::instance()->touchable());

    record().gflags.set(FlagId::DONE_SUB_STAGE_TUTORIAL);
    clearRoads(ROAD_COUNT);
    goBack();
    EXPECT_FALSE(find<BobbingFinger>());
    EXPECT_TRUE(find<SubStageTypeButton>()->isEnable());
    shot("sub-types");
    openRoad();
    EXPECT_FALSE(phone().shows("修業の道とは？"));
}

TEST_F(SubStageList, KeepsItsPlaceAndPopsInWhatAClearHasOpened) {
    // With its flag set, the first-visit explanation does not cover the list.
    record().gflags.set(SubStageTypeHolder::getTypeByTag("training_load")->firstExplainFlag);
    record().addClearedMission($master().getStageById(FIRST_ROAD)->missions[0]);
    clearRoads(9);
    enter<StageTypeListScene>();
    openRoad();
    shot("sub-stages");
    phone().drag({160, 250}, {160, 170}, 1);
    phone().wait(3);
    ASSERT_TRUE(find<StageListScene>()) << "A drag is no tap";
    const double position = find<ScrollList>()->verticalScrollPosition();
    // Proves that the list really moved; otherwise the later comparison could match two untouched
    // lists.
    ASSERT_GT(position, 50);
    goBack();
    openRoad();
    EXPECT_EQ(find<ScrollList>()->verticalScrollPosition(), position);

    tap(findAll<StageInfoButton>().at(4));
    phone().wait(1);
    shot("sub-ready");
    EXPECT_TRUE(phone().shows("冒険に出発する"));
    // The tenth clear is recorded while the ready screen covers the list, so the list has to add
    // road 511 on return.
    clearRoads(10);
    goBack();
    // Touch is locked while the new row pops in, which the next wait outlasts.
    EXPECT_FALSE(find<StageListScene>()->touchable());
    phone().wait(2);
    ASSERT_EQ(findAll<StageInfoButton>().size(), 11U);
    EXPECT_TRUE(findAll<StageInfoButton>().at(9)->label_clear->visible());
    // Among eleven rows, indexes 0, 5 and 10 carry "5@2", which gives three.
    EXPECT_EQ(findAll<ItemTextField>().size(), 3U) << "A refilled row has one bonus";
    shot("sub-stages-new");
    phone().tap("その11");
    phone().wait(1);
    EXPECT_TRUE(phone().shows("冒険に出発する"));
}

TEST_F(SubStageList, TheMissionPopupClosesAtAnyTapButOneOnAReward) {
    const Stage* stage = $master().getStageById(FIRST_ROAD);
    record().addClearedMission(stage->missions[0]);
    const Future<> closed = make<ShowMissionTask>(stage)->start();
    shot("missions");
    const auto* window = find<MissionWinView>();
    EXPECT_TRUE(window->infos[0]->label_clear->visible());
    EXPECT_FALSE(window->infos[1]->label_clear->visible());
    // The rows define only missions m1 and m2, so the third entry shows neither bonus nor star.
    EXPECT_FALSE(window->infos[2]->labelBonus->visible());
    EXPECT_EQ(window->stars[1]->color(), 0x505050U);
    EXPECT_FALSE(window->stars[2]->visible());

    // This tap opens the item's details and the next one dismisses them; neither may complete the
    // popup's future.
    tap(find<ItemTextField>());
    phone().wait(0.5);
    phone().tap(Point{160, 10});  // Beside the item's details.
    phone().wait(0.5);
    EXPECT_FALSE(closed.isCompleted());
    tap(window->infos[1]->tfName);
    EXPECT_TRUE(closed.isCompleted());
    EXPECT_FALSE(find<MissionWinView>());
}

}  // namespace
}  // namespace game
