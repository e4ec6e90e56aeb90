/*
 * Reports game events to the achievement service and checks which achievements the platform's
 * board ends up completing. A test first connects on a chosen device, then reports, and the clock
 * must advance before results are read, because reports finish asynchronously.
 */
#include "game/service/achievement/AchievementService.h"

#include "game/service/achievement/AchivementUtil.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/AchievementBoard.h"
#include "support/RunTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementTest : public RunTest {
protected:
    // The device has to be set before connecting. The short advance lets the connection finish
    // before anything is reported.
    void connectOn(DeviceKind device) {
        NativeApplication::current().options.device = device;
        $achievement().connect();
        AchievementBoard::current().showsBanners = false;
        advance(0.1);
    }

    // Lets pending reports land, then lists the entries at 100 percent in the order of
    // Achievements::ALL, not in the order of the reports.
    std::vector<std::string> completed() {
        advance(0.1);
        std::vector<std::string> ids;
        for (const AchievementPtr& entry : Achievements::ALL()) {
            if (entry->percent == 100) ids.push_back(entry->id);
        }
        return ids;
    }
};

TEST_F(AchievementTest, EventsCompleteWhatTheyReachAndOnlyOnIos) {
    connectOn(DeviceKind::ANDROID);
    AchivementUtil::reportFindJob(45);
    EXPECT_THAT(completed(), IsEmpty());

    connectOn(DeviceKind::IOS);
    // A count of 45 completes the steps at 10, 20 and 40 together.
    AchivementUtil::reportFindJob(45);
    AchivementUtil::reportClearStage(33);
    AchivementUtil::reportClearStage(34);
    AchivementUtil::reportCreateHitogata(100);
    EXPECT_THAT(completed(), ElementsAre("job10", "job20", "job40", "area4", "create100"));
}

TEST_F(AchievementTest, EachReportHasItsOwnOutcome) {
    connectOn(DeviceKind::IOS);
    std::vector<std::string> announced;
    $achievement().sigAchieved.add(&owner, [&](const Achievement& entry) { announced.push_back(entry.id); });
    $achievement().resetAchievements();
    advance(0.1);

    $achievement().reportAchievement(Achievements::getById("job10"), 100);
    // The board goes away after the first report was sent and before the second, so one failure
    // must not spread to the other.
    AchievementBoard::current().available = false;
    const Future<> second = $achievement().reportAchievement(Achievements::getById("job20"), 100);
    EXPECT_THAT(completed(), ElementsAre("job10"));
    EXPECT_TRUE(second.isFailed());
    EXPECT_THAT(announced, ElementsAre("job10"));
}

}  // namespace
}  // namespace game
