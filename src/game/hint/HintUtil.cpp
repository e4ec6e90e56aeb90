/*
 * Opens a hint's page, and for a locked one first asks for consent and plays a reward video.
 * Refusal or a video that does not succeed ends the call with false and leaves the hint locked.
 */
#include "game/hint/HintUtil.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/model/flag/Progress.h"
#include "game/model/record/UserData.h"
#include "game/phone/AdMovieUtil.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

/// Asked until the player has once agreed.
Future<bool> agreesToHintVideo() {
    if (Progress::isOn(FlagId::DONE_SHOW_FIRST_HINT_DIALOG)) co_return co_await Futures::success(true);
    const bool agrees = co_await VelquinUi::showQuestion(
        "ヒントを見るためには、動画広告を視聴する\n必要があります。\n"
        "1度、動画広告を見れば、そのヒントは\n何回でも見ることができます。",
        "ヒントを見る", "キャンセル",
        {.strengthenYes = true, .yesIcon = make<Image>(Atlas_component_new::icon_movie_without_text0000())});
    // Only a yes is stored, so a player who cancels is asked again next time.
    if (agrees) UserData::current().gflags.set(FlagId::DONE_SHOW_FIRST_HINT_DIALOG);
    co_return agrees;
}

}  // namespace

Future<bool> HintUtil::showHint(const Hint* hint, Ref<DisplayObjectContainer> container) {
    // Read before unlock() changes it, as it is also the result.
    const bool wasLocked = !hint->isUnlocked();
    if (wasLocked) {
        if (!co_await agreesToHintVideo()) co_return false;
        if (!co_await AdMovieUtil::playIncentiveAd()) co_return false;
        // Unlocked before the page opens, so closing it early costs nothing.
        hint->unlock();
    }
    make<ShowHintWindowTask>(container, hint->contentCreateFunction)->start();
    if (!wasLocked) co_await Futures::later();
    co_return wasLocked;
}

}  // namespace game
