/*
 * Plays a reward video, or a countdown in its place, and reports the outcome by signal. On
 * activation AdMovieScene awaits watchVideo, which loads with a time limit, plays, and returns the
 * bool that picks sigComplete or sigFail. A failed load or playback becomes false instead of an
 * exception. The countdown has no failing path.
 */
#include "game/scenes/video/AdMovieScene.h"

#include "game/display/Kit.h"
#include "game/model/DebugConfig.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/ad/RewardVideoManager.h"
#include "orvel/sound/OSoundManager.h"

namespace game {
namespace {

constexpr double VIDEO_LOAD_SECONDS = 15;
constexpr int DUMMY_VIDEO_SECONDS = 15;

// Both callbacks hold copies of one completer, so whichever fires settles the returned future.
Future<bool> succeeds(const Future<>& attempt) {
    const Completer<bool> outcome;
    attempt.then([outcome] { outcome.complete(true); }, [outcome](const Failure&) { outcome.complete(false); });
    return outcome.future();
}

Future<bool> loadsInTime(RewardVideo* player) {
    // A failed preload gives false at once, a stalled one after 15 seconds; the preload itself is
    // not cancelled here.
    return Futures::first(succeeds(player->preload()),
                          Futures::delayed(VIDEO_LOAD_SECONDS).chain([] { return false; }));
}

}  // namespace

void AdMovieScene::initialize() {
    addChild(ScreenResolutionUtil::createScreenSizeQuad(0x000000));
    sigActive.add(this, &AdMovieScene::onActive);
}

Future<> AdMovieScene::onActive() {
    const bool watched = co_await watchVideo();
    (watched ? sigComplete : sigFail).dispatch();
}

Future<bool> AdMovieScene::watchVideo() {
    LoadingIcon::show();
    if (DebugConfig::current().skipAdMovie) {
        co_await Futures::delayed(1);
        LoadingIcon::hide();
        co_return true;
    }

    RewardVideo* player = RewardVideoManager::instance().getNextRewardVideo();
    const bool isLoaded = player && co_await loadsInTime(player);
    LoadingIcon::hide();
    if (!isLoaded) co_return false;

    OSoundManager& sound = OSoundManager::instance();
    // Remembered so that music that was not playing before the video is not started after it.
    const bool pausesMusic = sound.isPlayingBgm();
    if (pausesMusic) sound.pauseBgm();
    const bool watched = co_await succeeds(player->play());
    if (pausesMusic) sound.resumeBgm();
    co_return watched;
}

void DummyAdMovieScene::initialize() {
    addChild(ScreenResolutionUtil::createScreenSizeQuad(0x101040));
    countDown($label("", 320, 40, 12).center().y(200).addTo(this));
}

void DummyAdMovieScene::active() {
    $o()->topLayer()->setVisible(false);
}

void DummyAdMovieScene::inactive() {
    $o()->topLayer()->setVisible(true);
}

Future<> DummyAdMovieScene::countDown(Ref<TextField> field) {
    for (int left = DUMMY_VIDEO_SECONDS; left > 0; --left) {
        field->setText(fmt::format("動画広告ダミー\nあと{}秒", left));
        co_await Futures::delayed(1);
    }
    sigComplete.dispatch();
}

}  // namespace game
