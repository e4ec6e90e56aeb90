/*
 * Checks the kit as a whole: its start, its shared atlas, the pause in the background, crash
 * reports, screenshots and the level table. Most tests run in a started kit and move its clock by
 * frames or seconds, so expected positions follow from the time played. Two fixtures extend this
 * setup, one to throw errors from the scene and collect the reports, the other to give the screen
 * black bars.
 */
#include "kestrun/PlatformLink.h"
#include "kestrun/assets/Atlas_kestrun.h"
#include "kestrun/display/Toast.h"
#include "kestrun/game/level/LevelupTable.h"
#include "kestrun/util/GlobalErrorUtil.h"
#include "kestrun/util/ScreenShotUtil.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/sound/OSoundManager.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Json.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

using KestrunTest = KitTest;

TEST_F(KestrunTest, StartsOnlyOnce) {
    // The second start completes with false and its settings are dropped, so the font name of the
    // first stays.
    const auto again = Kestrun::init({.standardFontName = "other"});
    frame();
    EXPECT_FALSE(again.value());
    EXPECT_EQ($k()->setting().standardFontName, "standard_font");
    EXPECT_TRUE($k()->isCompleteInit());
}

TEST_F(KestrunTest, OneDisposeReleasesTheAtlasWhateverTheLoads) {
    EXPECT_EQ(Atlas_kestrun::load(), Atlas_kestrun::load());
    // Loads are not counted: both loads above gave the same assets, and one dispose removes them.
    // A later load starts afresh and needs a moment before its textures can be used.
    Atlas_kestrun::dispose();
    EXPECT_EQ(Atlas_kestrun::assets(), nullptr);
    Atlas_kestrun::load();
    advance(0.1);
    EXPECT_EQ(Atlas_kestrun::loading_icon0054()->width(), 40);
}

TEST_F(KestrunTest, AfterAMinuteAwayEverythingGoesOnFromWhereItStood) {
    const auto mover = scene()->addChild(make<Quad>(1, 1));
    scene()->juggler()->otween(mover, 2).x(200).play();
    Toast::show("まだいます", 2);
    OSoundManager::instance().playBgmLoop(make<OSound>(make<Sound>(100'000.0)));
    advance(1);

    NativeApplication::current().deactivate();
    // Neither the tween, the toast nor the music may count this minute. The 1 second before and
    // the half second after make 1.5, so the tween stands at 200 × 1.5 / 2 = 150 and the music at
    // 1500 ms. The toast, made for 2 seconds, lasts until the further 0.6.
    advance(60);
    EXPECT_THAT(SoundSystem::current().playing(), testing::IsEmpty());
    NativeApplication::current().activate();
    advance(0.5);

    EXPECT_NEAR(mover->x(), 150, 2);
    EXPECT_NEAR(SoundSystem::current().playing().at(0)->position(), 1500, 40);
    EXPECT_TRUE(phone().shows("まだいます"));
    advance(0.6);
    EXPECT_FALSE(phone().shows("まだいます"));
}

TEST_F(KestrunTest, OnIosTheMusicPlaysOnInTheBackground) {
    NativeApplication::current().options.device = DeviceKind::IOS;
    OSoundManager::instance().playBgmLoop(make<OSound>(make<Sound>(100'000.0)));
    NativeApplication::current().deactivate();
    // Unlike the test above, going to the background does not stop the music here.
    EXPECT_TRUE(OSoundManager::instance().isPlayingBgm());
}

class CrashReportTest : public KitTest {
protected:
    /// Throws each from the scene's update, one a frame.
    std::vector<Json> reportsOf(std::initializer_list<const char*> messages) {
        std::vector<Json> reports;
        Owner listener;
        PlatformLink::current().sigCrashReport.add(&listener, [&](const Json& report) { reports.push_back(report); });
        // The handler and the listener must both be connected before the first throw, or its
        // report would be lost.
        GlobalErrorUtil::handle(runtime().sigUncaughtError);
        for (const char* message : messages) {
            scene()->setUpdateFunc(&listener, [message] { throw IoError(message); });
            frame();
        }
        // Taking the list also empties it. Its size proves that an error still surfaces when no
        // report is sent for it.
        EXPECT_EQ(std::exchange(uncaught, {}).size(), messages.size()) << "the game goes on after each";
        return reports;
    }
};

TEST_F(CrashReportTest, FourErrorsSendThreeReports) {
    // The third error equals the first but not the one just before it, so it is sent. The fourth
    // is over the limit of three.
    const auto reports = reportsOf({"a", "b", "a", "c"});
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1]["message"], "b");
    EXPECT_EQ(reports[1]["name"], "IoError");
    EXPECT_EQ(reports[1]["os"], "Android");
    // The error comes from the scene's own update, so scene and actor name the same object.
    EXPECT_EQ(reports[1]["scene"], "[object Scene]");
    EXPECT_EQ(reports[1]["actor"], "[object Scene]");
    EXPECT_THAT(reports[1]["device"].get<std::string>(), testing::HasSubstr("  ver"));
}

TEST_F(CrashReportTest, ARepeatIsHeldBackAndStillCounts) {
    // The second "a" repeats its predecessor and is not sent, but it uses up one of the three
    // places. That leaves "c" as the fourth error, and only "a" and "b" arrive.
    const auto reports = reportsOf({"a", "a", "b", "c"});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["message"], "b");
}

/// A tablet: the viewport lies between black bars.
class ScreenShotTest : public KitTest {
protected:
    ScreenShotTest() : KitTest({.screen = {800, 960}}, {320, 480}) {}
};

TEST_F(ScreenShotTest, CutsFromTheViewportsOwnCorner) {
    scene()->addChild(make<Quad>(320, 480, 0x0000FF));
    scene()->addChild(make<Quad>(100, 50, 0xFF0000))->setPosition(10, 20);

    // The rectangle is in stage units at two pixels each, so 100 by 50 gives 200 by 100. Measured
    // from the screen's corner instead, the cut would not be purely red.
    EXPECT_TRUE(ScreenShotUtil::captureWithRect({10, 20, 100, 50}) == Bitmap(200, 100, 0xFFFF0000));
    const Bitmap viewport = ScreenShotUtil::capture();
    EXPECT_EQ(viewport.rect(), (Rectangle{0, 0, 640, 860}));
    EXPECT_EQ(viewport.pixel(639, 859), 0xFF0000FFu);
    // Passing false takes the whole screen. The viewport is 640 of 800 pixels wide, which leaves
    // 80 on either side, so column 79 is the last black one.
    EXPECT_EQ(ScreenShotUtil::capture(false).pixel(79, 0), 0xFF000000u);
}

TEST(LevelupTable, HasNoWayBeyondItsLastLevel) {
    const auto bonus = std::make_shared<MaxLevelBonus>();
    // Levels count from 0 here: level 1 reads the second record, with its 30 points and two
    // bonuses.
    const LevelupTable table{{std::make_shared<LevelupRecord>(10, bonus),
                              std::make_shared<MultiBonusLevelRecord>(30, std::vector<LevelupBonusPtr>{bonus, bonus})}};
    EXPECT_EQ(table.getNeedExp(1), 30u);
    // Two records make 2 the last level. Its need is the largest signed 32-bit number, and its
    // bonus is a message instead of an error.
    EXPECT_EQ(table.getNeedExp(table.maxLevel()), 0x7FFFFFFFu);
    EXPECT_THROW(table.getBonuses(0), Error);
    EXPECT_EQ(table.getBonuses(1).size(), 2u);
    EXPECT_EQ(table.getBonuses(2).at(0)->displayText(), "これ以上レベルは上がりません");
}

}  // namespace kestrun
