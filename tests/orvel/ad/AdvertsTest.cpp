/*
 * Covers reward videos, network and house banners, and the pause while the app is in the
 * background, on a simulated Android device. Adverts report in two ways: a video through futures
 * for loading and for playing, a banner through a signal. Both listen to the same network object,
 * so the tests let it answer by itself or silence it and send its signals by hand. House banners
 * depend on whether a web host has been configured, which decides between a plain picture and a
 * button with a link.
 */
#include "orvel/ad/AdmobRewardVideo.h"
#include "orvel/ad/RewardVideoManager.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/display/ad/AdSelfBanner.h"
#include "orvel/display/ad/AdmobBanner.h"
#include "orvel/display/button/CustomButton.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/display/Sprite.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/Desktop.h"
#include "platform/native/ads/SampleVideoView.h"
#include "support/orvel/KitTest.h"

namespace orvel {
namespace {

class AdvertsTest : public kestrun::KitTest {
protected:
    AdvertsTest() : KitTest({.device = DeviceKind::ANDROID}) {}

    // Waits up to a second for the load, since play needs a video that is in. The future comes
    // back still open, which leaves the caller to quit the video or let it run out.
    Future<bool> playLoaded(RewardVideo& player) {
        const Future<> loaded = player.preload();
        EXPECT_TRUE(phone().waitUntil([&] { return loaded.isCompleted(); }, 1));
        return player.play();
    }

    AdmobNetwork& network = AdmobNetwork::current();
};

TEST_F(AdvertsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    RewardVideoManager& videos = RewardVideoManager::instance();
    videos.init();
    const Future<bool> closed = playLoaded(*videos.getNextRewardVideo());
    phone().tap("見るのをやめる");
    advance(1);
    // Quitting early fails the future; it does not complete with false.
    EXPECT_TRUE(closed.isFailed());

    const Future<bool> watched = playLoaded(*videos.getNextRewardVideo());
    advance(SampleVideoView::SECONDS + 1);
    EXPECT_TRUE(watched.value());
}

TEST_F(AdvertsTest, AnyFailureToReceiveFailsAPendingVideoButOnlyABannersOwnFailsTheBanner) {
    // An intercept that does nothing leaves each request unanswered, so the outcome depends on the
    // signals dispatched below.
    network.intercept = [](const std::string&) {};
    AdmobRewardVideo video;
    video.init();
    const auto banner = make<AdmobBannerForAndroid>();
    int bannerFailures = 0;
    banner->sigFailureReceiving.add(&owner, [&](AdBanner*) { ++bannerFailures; });
    banner->show();
    const Future<> loading = video.preload();

    // Success is told apart by kind: a banner that arrives does not complete the video's load.
    // Failure is not, for the video: a banner's failure ends its load as well.
    network.sigReceived.dispatch(AdKind::BANNER);
    frame();
    EXPECT_FALSE(loading.isCompleted());
    network.sigFailed.dispatch(AdKind::BANNER);
    frame();
    EXPECT_TRUE(loading.isFailed());
    EXPECT_EQ(bannerFailures, 1);

    // A failed load can be started again and gets a future of its own. This time the video's
    // failure ends it and leaves the banner's count at 1.
    const Future<> again = video.preload();
    EXPECT_FALSE(again.isCompleted());
    network.sigFailed.dispatch(AdKind::REWARD_VIDEO);
    frame();
    EXPECT_TRUE(again.isFailed());
    EXPECT_EQ(bannerFailures, 1);
}

TEST_F(AdvertsTest, TheDisplayRestsWhileTheAppIsAway) {
    RewardVideoManager::instance().init();
    // The second call covers a repeated init, after which leaving and returning must still pause
    // and resume as before.
    RewardVideoManager::instance().init();
    int frames = 0;
    const auto ticking = make<platform::Sprite>();
    ticking->signals().enterFrame.add(&owner, [&] { ++frames; });
    platform::Stage::current().addChild(ticking);
    advance(0.5);
    EXPECT_GT(frames, 0);

    platform::NativeApplication::current().deactivate();
    // Read after deactivate, so a frame drawn on the way out would not upset the comparison.
    const int whenLeft = frames;
    advance(0.5);
    EXPECT_EQ(frames, whenLeft);
    platform::NativeApplication::current().activate();
    advance(0.5);
    EXPECT_GT(frames, whenLeft);
    // The listener writes to a local variable, so the sprite leaves the stage before that variable
    // goes.
    ticking->removeFromParent();
}

TEST_F(AdvertsTest, TheHouseBannerLeadsToTheGameListOnlyWhereThereIsASite) {
    // Where the picture with a site draws its button.
    const auto tapBanner = [this] {
        // Vertically the middle of a banner that sits on the bottom edge of a screen 568 high.
        phone().tap({282, 568 - AdBanner::BANNER_HEIGHT / 2});
        advance(0.1);
    };
    const auto plain = make<AdSelfBanner>();
    plain->show();
    tapBanner();
    EXPECT_THAT(Desktop::current().openedUrls(), testing::IsEmpty());
    const DisplayObject* shown = $o()->gpu()->getChildByName("self_ad");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dynamic_cast<const CustomButton*>(shown), nullptr);
    EXPECT_EQ(shown->y(), 568 - AdBanner::BANNER_HEIGHT);
    // Both banners use the same place and the same child name, so the first has to go before the
    // second is shown.
    plain->dispose();
    for (const std::string& page : {WobbixWebUrl::GAME_LIST(), WobbixWebUrl::INQUIRY(), WobbixWebUrl::RANKING(),
                                    WobbixWebUrl::STORE("1"), WobbixWebUrl::DOMAIN_WWW()})
        EXPECT_EQ(page, "");

    Wobbix::init({.id = "Velquin", .name = "ミョルネ勇者", .webHost = "example.com"});
    EXPECT_EQ(WobbixWebUrl::GAME_LIST(),
              "https://www.example.com/?utm_source=Velquin&utm_medium=WobbixAppli#/gamelist");
    EXPECT_EQ(WobbixWebUrl::STORE("7"), "https://example.com/s/7");
    const auto linked = make<AdSelfBanner>();
    linked->show();
    tapBanner();
    // The banner's link carries no query, unlike GAME_LIST. Comparing the whole list also proves
    // that the tap on the plain picture opened nothing.
    EXPECT_EQ(Desktop::current().openedUrls(), std::vector<std::string>{"https://www.example.com/#/gamelist"});
    linked->dispose();
}

TEST_F(AdvertsTest, AHousePictureThatCannotBeReadLeavesTheBannerClear) {
    const TemporaryDirectory install;
    // Has to come before the write below, because installed paths are resolved against this
    // directory.
    single<Disk>().installDirectory = install.path();
    // Zero bytes lack the PNG signature, so the file exists but cannot be decoded.
    Files::write(Files::installed("banner/self_ad_plain.png"), Bytes(64, 0));
    std::vector<std::string> heard;
    UnloadableFiles::current().sigUnloadable.add(&owner, [&](const std::string& path) { heard.push_back(path); });

    const auto banner = make<AdSelfBanner>();
    banner->show();
    ASSERT_NE($o()->gpu()->getChildByName("self_ad"), nullptr);
    EXPECT_THAT(heard, testing::ElementsAre("banner/self_ad_plain.png"));
    // Takes the reported defect out of the list while checking it, which leaves the list empty.
    EXPECT_THAT(std::exchange(defects, {}), testing::ElementsAre(testing::HasSubstr("banner/self_ad_plain.png")));
    banner->dispose();
}

}  // namespace
}  // namespace orvel
