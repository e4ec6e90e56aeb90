/*
 * Launches the game on simulated screens and compares the layout with exact figures, then checks
 * the viewport arithmetic on its own. The fixtures launch in their constructors, so a test body
 * starts with the game already running.
 */
#include "game/Main.h"
#include "game/model/DebugConfig.h"
#include "game/util/ScreenResolutionUtil.h"
#include "kestrun/Kestrun.h"
#include "orvel/core/Orvel.h"
#include "support/ScreenTest.h"

namespace game {

class TallPhoneLaunchTest : public ScreenTest {
protected:
    TallPhoneLaunchTest() : ScreenTest({.screen = {640, 1136}, .debugSwitches = {"highSpeed"}}) { launch(); }
};

TEST_F(TallPhoneLaunchTest, ShowsTheLayoutFortyFourUnitsDown) {
    shot("launch_tall");
    ASSERT_TRUE(phone().waitUntil([] { return $k() && $k()->isCompleteInit(); }, 1));

    EXPECT_EQ(platform::Stage::current().viewport(), (Rectangle{0, 0, 640, 1136}));
    EXPECT_EQ($o()->container()->y(), 44);
    EXPECT_EQ($o()->systemLayer()->y(), 44);
    // Y counts from the container, 44 units down, so the screen's top is -44 and the bottom is -44
    // + 518 = 474.
    EXPECT_EQ(ScreenResolutionUtil::drawableArea(), (Rectangle{0, -44, 320, 518}));
    EXPECT_EQ(ScreenResolutionUtil::bottomY(), 474);
    EXPECT_TRUE(DebugConfig::current().highSpeed);
}

class TabletLaunchTest : public ScreenTest {
protected:
    TabletLaunchTest() : ScreenTest({.screen = {1536, 2048}}) { launch(); }
};

TEST_F(TabletLaunchTest, ShowsTheShortLayoutBetweenBlackBars) {
    const Bitmap screen = platform::Stage::current().drawToBitmap();
    // The scale is 2048 / 480, so 320 units take 1365.3 pixels, here 1366; the other 170 make two
    // bars of 85, and column 84 is the last black one.
    EXPECT_EQ(platform::Stage::current().viewport(), (Rectangle{85, 0, 1366, 2048}));
    EXPECT_EQ(ScreenResolutionUtil::allArea(), (Rectangle{0, 0, 320, 480}));
    EXPECT_EQ(screen.pixel(84, 1024), 0xFF000000u);
    EXPECT_NE(screen.pixel(768, 1024), 0xFF000000u) << "the splash";
}

TEST(ScreenResolutionUtil, FitsTheHeightToWhatTheSystemBarsLeave) {
    EXPECT_EQ(ScreenResolutionUtil::createFittingViewPortConfig(800, 1280).height, 512);
    // 1920 pixels at 3.375 per unit hold 568.9 units; 568 are kept, which is 1917 pixels, and half
    // of the 3 left over is the offset.
    EXPECT_EQ(ScreenResolutionUtil::createFittingViewPortConfig(1080, 1920).calcViewport(1080, 1920),
              (Rectangle{0, 1.5, 1080, 1917}));
    const auto withBar = ScreenResolutionUtil::createFittingViewPortConfig(1080, 1920, {0, 0, 1080, 1794});
    EXPECT_EQ(withBar.height, 531);
    EXPECT_EQ(withBar.calcViewport(1080, 1920), (Rectangle{0, 0, 1080, 1793}));
}

}  // namespace game
