/*
 * Checks the frame around the scenes, which is the header, the tab and the background, and the
 * notices that play over it. Entering a scene decides which parts are shown; changes to the record
 * then drive the figures, pointers and gauges. Gains and rank-ups wait in NoticeManager until
 * startNotice() plays them, and its future ends after the last one. The fixture initialises both
 * managers before a scene is entered, and a derived fixture repeats the setup on a short screen.
 */
#include "game/model/flag/FlagId.h"
#include "game/model/record/SoulRank.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/notice/NoticeManager.h"
#include "orvel/time/DateSource.h"
#include "platform/host/headless/ScreenText.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

struct FramedScene : RpgVelquinBaseScene, IsMainScene<MainScene::OTHER> {
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
};

// Refuses the tab and leaves the header and background at the base scene's defaults, which the
// first test expects to be hidden.
struct UnframedScene : RpgVelquinBaseScene {
    bool globalTabVisible() const override { return false; }
};

}  // namespace

class ScreenFrameTest : public GameScreenTest {
protected:
    explicit ScreenFrameTest(PixelSize screen = TALL_SCREEN) : GameScreenTest({.screen = screen}) {
        GlobalUiManager::initialize();
        NoticeManager::intialize();
        record().addUpdateStaminaActor();
    }

    // Looked up at each call rather than kept, so a test reads the current instance.
    static GlobalTab* tab() { return GlobalTab::instance(); }
    static GlobalHeader* header() { return GlobalHeader::instance(); }
};

TEST_F(ScreenFrameTest, FollowsWhatEachSceneWants) {
    enter<FramedScene>();
    EXPECT_TRUE(tab()->isShown() && header()->isShown()) << "the first time without a slide";
    EXPECT_EQ($o()->bottomLayer()->numChildren(), 1);

    enter<UnframedScene>();
    EXPECT_FALSE(tab()->visible() || header()->visible());
    EXPECT_EQ($o()->bottomLayer()->numChildren(), 0);

    // Back before the slide out has ended.
    finish($o()->container()->popScene());
    phone().wait(0.5);
    EXPECT_TRUE(tab()->isShown() && tab()->touchable() && header()->isShown() && header()->touchable());

    finish(tab()->hide());
    // The flag uses up a single show(): the first call leaves the tab hidden, and the second works
    // again without the flag being cleared here.
    tab()->preventShowAtOnce = true;
    finish(tab()->show());
    EXPECT_FALSE(tab()->visible());
    finish(tab()->show());
    EXPECT_TRUE(tab()->isShown());
}

TEST_F(ScreenFrameTest, TheHeaderCountsDownToFullStamina) {
    enter<FramedScene>();
    // The largest amount gives the header the longest figure that it has to fit.
    record().setMoney(INT32_LARGEST);
    record().addFreeCrystal(1234);
    record().addStamina(-1);
    phone().wait(1);
    // One missing point takes three minutes. After one second 179 are left, which is still given
    // as 3 minutes, so minutes are rounded up.
    EXPECT_TRUE(phone().shows("19 / 20") && phone().shows("あと3分で全回復"));
    // With the waits, 1 + 149.5 + 0.1 = 150.6 of the 180 seconds have gone. The 29.4 that remain
    // are shown as 29.
    Runtime::current().clock().skip(149.5);
    phone().wait(0.1);
    EXPECT_TRUE(phone().shows("あと29秒で全回復"));
    Runtime::current().clock().skip(30);
    phone().wait(1.1);
    EXPECT_TRUE(phone().shows("20 / 20"));
    EXPECT_FALSE(phone().shows("全回復"));

    record().addStamina(-20);
    phone().tap(header()->localToGlobal({25, 20}));
    phone().wait(1);
    EXPECT_TRUE(phone().shows("つくれるヒトガタのレベル"));
    shot("frame-soul-rank");
}

TEST_F(ScreenFrameTest, AGainTakesASecondOfTheDeviceWhateverTheGamesSpeed) {
    enter<FramedScene>();
    // At this speed a second of game time would pass in 0.4 seconds. The gain must still be
    // running after 0.9 and be over after 1.1.
    $o()->juggler()->speed = 2.5;
    // The highest rank is tried as well, where no further rank is left to fill the gauge towards.
    for (const int rank : {1, SoulRank::limitRank}) {
        record().setRank(rank);
        const Future<> gain = header()->addExp(5);
        phone().wait(0.9);
        EXPECT_FALSE(gain.isCompleted()) << "rank " << rank;
        phone().wait(0.2);
        EXPECT_TRUE(gain.isCompleted()) << "rank " << rank;
    }
}

TEST_F(ScreenFrameTest, PointersAndTheBadgeFollowTheLiveRecord) {
    enter<FramedScene>();
    const auto fingers = [] {
        // Fingers are told from other pictures by their rotation, so another turned and visible
        // image would be counted too.
        const auto isShownFinger = [](const Image* image) { return image->rotation() != 0 && image->visible(); };
        return std::ranges::count_if(findAll<Image>(), isShownFinger);
    };
    EXPECT_EQ(fingers(), 0);
    for (const int flag : {FlagId::DONE_SECOND_RUZAVU_TALK, FlagId::UNLOCK_STRENGTHEN, FlagId::UNLOCK_DAILY_SHOP})
        record().gflags.set(flag);
    EXPECT_EQ(fingers(), 2);

    record().dailyShop.expireTime = DateSource::currentDate();
    record().setMoney(777);
    phone().tap("その他");
    EXPECT_EQ(tab()->activeTab(), MainScene::OTHER);
    shot("frame-pointers");

    // The header and the pointers must let go of the old record: 777 disappears, and a flag set on
    // the new record brings back one finger.
    UserData::reset();
    EXPECT_FALSE(phone().shows("777"));
    record().gflags.set(FlagId::UNLOCK_STRENGTHEN);
    EXPECT_EQ(fingers(), 1);
}

TEST_F(ScreenFrameTest, ARankUpRunsTheGaugeAndWaitsForItsOk) {
    enter<FramedScene>();
    // With nothing waiting, the future is complete at once.
    EXPECT_TRUE(NoticeManager::startNotice().isCompleted());
    UserData::reset();
    // One point more than rank 1 needs, so that point carries over and the gauge at rank 2 asks
    // for getNextExp(2) - 1.
    record().addExp(SoulRank::getNextExp(1) + 1, "はじめての職業");

    const Future<> notices = NoticeManager::startNotice();
    phone().wait(1.5);
    EXPECT_TRUE(phone().shows(fmt::format("あと{}", SoulRank::getNextExp(2) - 1)));
    // What the experience was for is said before the rank's window, and not over its OK.
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("はじめての職業"); }, 5));
    EXPECT_FALSE(phone().shows("ランクが2"));
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("ランクが2になりました"); }, 10));
    phone().wait(1);
    shot("frame-rank-up");
    // The heading stands on the window, which the screen below does not read through beside it.
    const std::optional<ScreenText> heading = ScreenText::find("ランクが2になりました");
    ASSERT_TRUE(heading);
    const Point beside{heading->rect.x - 10, heading->rect.y + heading->rect.height / 2};
    const auto below = $(make<Quad>(4, 4)).addTo($o()->container()->currentScene()).get();
    const Point at = below->globalBounds().center();
    // Moves the square by the difference between two global points, so that its centre lands just
    // left of the heading. coverOf() then has to name the window's picture as what hides it.
    below->setPosition(below->x() + beside.x - at.x, below->y() + beside.y - at.y);
    EXPECT_THAT(ScreenText::coverOf(*below, beside), testing::HasSubstr("Scale9Image"));
    for (const char* text :
         {"ランクが2になりました", "初期レベル上限が、7になった。", "救いたさの上限が、22になった。"})
        EXPECT_TRUE(phone().shows(text)) << text;
    EXPECT_FALSE(phone().shows("はじめての職業"));
    EXPECT_FALSE(notices.isCompleted());
    phone().tap("OK");
    finish(notices);
    EXPECT_FALSE(phone().shows("ランクが2"));
}

TEST_F(ScreenFrameTest, PlaysHigherPrioritiesAndThenNewerNoticesFirst) {
    struct NamedNotice : Notice {
        NamedNotice(std::string* log, char name, int rank) : log(log), name(name), rank(rank) {}
        int priority() const override { return rank; }
        Future<> start() override {
            *log += name;
            // Completes later and not at once, so the manager has to wait for one notice before it
            // starts the next.
            return Futures::later();
        }
        std::string* log;
        char name;
        int rank;
    };
    std::string played;
    // Of the two at 10000 the newer c goes before a, and b at 9000 comes last although it was
    // added after a.
    for (const auto& [name, priority] : {std::pair{'a', 10000}, {'b', 9000}, {'c', 10000}})
        NoticeManager::add(make<NamedNotice>(&played, name, priority));
    finish(NoticeManager::startNotice());
    EXPECT_EQ(played, "cab");
}

class ShortScreenFrameTest : public ScreenFrameTest {
protected:
    ShortScreenFrameTest() : ScreenFrameTest(SHORT_SCREEN) {}
};

// The scene shows no header, so the gain itself must bring it in and take it away afterwards.
TEST_F(ShortScreenFrameTest, TheHeaderComesInForAGainAndLeavesAgain) {
    enter<UnframedScene>();
    record().addExp(1);
    finish(NoticeManager::startNotice());
    phone().wait(0.5);
    EXPECT_TRUE(header()->isShown() && phone().shows("+1"));
    phone().wait(3);
    EXPECT_FALSE(header()->visible());

    // Half the largest number reaches the top rank and leaves room for the point already earned,
    // so the sum does not overflow.
    record().addExp(INT32_LARGEST / 2);
    NoticeManager::startNotice();
    phone().wait(3.5);
    EXPECT_TRUE(phone().shows("ランクMAX"));
    shot("frame-top-rank-480");
    phone().tap("OK");
    phone().wait(0.5);
    EXPECT_FALSE(header()->visible());
}

}  // namespace game
