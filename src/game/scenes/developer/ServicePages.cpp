/*
 * Builds the developer pages that try out ad networks, sharing, notifications and achievements.
 * Each page is a list of rows whose callbacks call the service when pressed, so opening a page
 * starts no ad network and sends nothing. The two ad pages share one set of rows and differ in the
 * network and in how it is initialised.
 */
#include "game/display/Kit.h"
#include "game/phone/ShareUtil.h"
#include "game/scenes/developer/DebugPages.h"
#include "game/service/achievement/AchievementService.h"
#include "game/service/treasure/NotificationsUtil.h"
#include "orvel/ad/AdmobRewardVideo.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/core/Log.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/native/ads/AdNetworks.h"

namespace game {
namespace {

/// Talks to the network itself, past the game's players.
DebugRows videoRows(AdNetwork& network, std::function<void()> init) {
    // Shows a video at once if one is ready, and otherwise loads one and shows it on arrival.
    // Since the lambda also runs off its end, returning showVideo() compiles only while that call
    // returns void.
    const auto show = [&network] {
        if (network.isVideoReady()) return network.showVideo();
        // The listeners are attached before loadVideo, so that even an answer given during that
        // call reaches them.
        network.sigReceived.addOnce(&network, [&network](AdKind kind) {
            if (kind == AdKind::REWARD_VIDEO && network.isVideoReady()) network.showVideo();
        });
        network.sigFailed.addOnce(&network, [] { Log::debug("No reward video was received"); });
        network.loadVideo();
    };
    return {{"init", std::move(init)}, {"preload", [&network] { network.loadVideo(); }}, {"show", show}};
}

/// A soft shadow, as a PNG.
Bytes createDummyBitmap() {
    Bitmap picture(56, 26);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Distance from the centre, scaled so that 1 is the edge of an ellipse reaching 23
            // pixels sideways and 8 up and down.
            const double fromCentre = std::hypot((x - 29.5) / 23, (y - 14.5) / 8);
            // Only the top byte, the alpha, is set, so the colour is black. Up to half way out the
            // clamp holds the alpha at its peak of about 76; at 0.75 it is half that, about 38,
            // and from 1 outwards it is 0.
            picture.setPixel(x, y, toInt32(0.3 * 255 * std::clamp(2 * (1 - fromCentre), 0.0, 1.0)) << 24);
        }
    }
    return picture.encodePng();
}

}  // namespace

DebugRows DebugPages::appLovinVideo() {
    return videoRows(AppLovinNetwork::current(), [] {
        // Logging is turned on first, so that it already applies while the network starts.
        AppLovinNetwork::current().enableVerboseLogging();
        AppLovinNetwork::current().start(Wobbix::appSetting().appLovinSdkKey);
    });
}

DebugRows DebugPages::admobVideo() {
    return videoRows(AdmobNetwork::current(), [] {
        AdmobInitializer::initialize();
        AdmobNetwork::current().markTestDevice();
    });
}

DebugRows DebugPages::share() {
    return {
        {"Text Share", [] { ShareUtil::share("てすとー"); }},
        {"Image Share", [] { ShareUtil::share("テストー", createDummyBitmap()); }},
        {"Image & URL Share", [] { ShareUtil::share("テストー", createDummyBitmap(), WobbixWebUrl::DOMAIN_WWW()); }},
    };
}

DebugRows DebugPages::notifications() {
    // Both rows share this id, since cancel has to name the notification that notify posted. Being
    // constexpr, it needs no capture in the cancel callback.
    constexpr int ID = 12345;
    const LocalNotification sample{
        ID, 5, "A simple alert", "A simple notification", "The body of the notification", "ic_stat_myorune"};
    return {{"notify", [sample] { NotificationsUtil::notify(sample); }},
            {"cancel", [] { NotificationsUtil::cancel(ID); }}};
}

DebugRows DebugPages::achievements() {
    // The first row has to remain a button row: its accessory owns the listener added below.
    DebugRows rows{buttonRow("ゲームセンターのビュー", "表示", [] { $achievement().showAchievements(); }),
                   buttonRow("実績リセット", "リセット", [] { $achievement().resetAchievements(); }),
                   {"------ 実績一覧 ------"}};
    // The callback holds its own copy of the pointer, so it does not depend on the loop variable.
    for (const AchievementPtr& achievement : Achievements::ALL())
        rows.push_back(buttonRow(achievement->title, "達成",
                                 [achievement] { $achievement().reportAchievement(achievement, 100); }));
    // For as long as the page, which keeps this button.
    $achievement().sigAchieved.add(rows.front().accessory.get(), [](const Achievement& achieved) {
        Toast::show(achieved.title + "を達成しました", 3);
    });
    return rows;
}

}  // namespace game
