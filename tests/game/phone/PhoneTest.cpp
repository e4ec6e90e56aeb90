/*
 * Drives the phone-facing parts through their screens: the dialogs that recommend or force an
 * update, and the video advert that pays a reward. Tests tap and wait as a player would and then
 * look at the visible text, the opened pages and the current scene. Time moves only by waiting, so
 * a dialog has to be given its second before it is looked for.
 */
#include "game/VelquinSetting.h"
#include "game/model/DebugConfig.h"
#include "game/phone/AdMovieUtil.h"
#include "game/phone/UpdateUtil.h"
#include "orvel/ad/RewardVideoManager.h"
#include "orvel/util/NativeApplicationUtil.h"
#include "orvel/wobbix/model/Application.h"
#include "platform/native/Desktop.h"
#include "support/screens/GameScreenTest.h"

namespace game {

TEST(UpdateUtil, ComparesVersionsPartByPart) {
    // Parts compare as numbers, so 10 beats 9. Missing parts count as zero, and text that is no
    // version loses to 0.0.1.
    EXPECT_TRUE(UpdateUtil::isGreather("1.10", "1.9"));
    EXPECT_TRUE(UpdateUtil::isGreather("0.0.1", "unknown"));
    EXPECT_FALSE(UpdateUtil::isGreather("2.0.0", "2"));
    EXPECT_FALSE(UpdateUtil::isGreather("1.5x", "1"));
}

class PhoneTest : public GameScreenTest {
protected:
    static void checkUpdate(const Json& versions) {
        Application record;
        record.optional = versions;
        UpdateUtil::checkAndShowDialog(record);
        phone().wait(1);
    }
};

TEST_F(PhoneTest, RecommendsAnUpdateOnceARunAndForcesOneForEver) {
    checkUpdate(nullptr);
    // Having exactly the needed version is enough, so no dialog appears.
    checkUpdate({{"need_ver", NativeApplicationUtil::versionNumber()}});
    EXPECT_FALSE(phone().shows("古いバージョン"));

    checkUpdate({{"recommend_ver", "99"}});
    phone().tap("アップデートする");
    phone().wait(1);
    // No store page is set yet, so the button can only show this notice.
    EXPECT_TRUE(phone().shows("このページはまだ用意されていません"));
    // The recommendation was already made in this run and is not repeated.
    checkUpdate({{"recommend_ver", "99"}});
    EXPECT_FALSE(phone().shows("古いバージョン"));

    VelquinSetting::current().playStorePage = "https://store.example/store/apps/details?id=velquin";
    checkUpdate({{"need_ver", 99}});
    phone().tap("OK");
    phone().wait(1);
    // The forced dialog is still there after the tap that opened the store, so the game cannot be
    // continued.
    EXPECT_TRUE(phone().shows("アップデートが必要です。"));
    EXPECT_EQ(Desktop::current().openedUrls(),
              std::vector<std::string>{"https://store.example/store/apps/details?id=velquin"});
}

TEST_F(PhoneTest, AVideoEndsOnlyThroughItsSignalsAndGivesTheSceneBack) {
    const Scene* caller = $o()->container()->currentScene();
    EXPECT_FALSE(finish(AdMovieUtil::playIncentiveAd())) << "no network has been started";
    EXPECT_TRUE(phone().shows("動画広告の取得に失敗しました"));
    EXPECT_EQ($o()->container()->currentScene(), caller);

    DebugConfig::current().dummyAdMovie = true;
    const Future<bool> watched = AdMovieUtil::playIncentiveAd();
    phone().wait(1.5);
    // The back key must not end the video, as the countdown below shows.
    NativeApplication::current().pressBackKey();
    phone().wait(1);
    EXPECT_TRUE(phone().shows("あと13秒"));
    // About 13 seconds remain, so an allowance of 14 lets the video run out and report true.
    EXPECT_TRUE(finish(watched, 14));
    EXPECT_EQ($o()->container()->currentScene(), caller);
    EXPECT_TRUE($o()->topLayer()->visible());
}

}  // namespace game
