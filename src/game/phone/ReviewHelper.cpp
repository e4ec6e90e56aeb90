/*
 * Asks for a review through the system or, failing that, darkens the screen and runs the game's
 * own score windows over it.
 */
#include "game/phone/ReviewHelper.h"

#include "game/display/Kit.h"
#include "game/model/flag/Progress.h"
#include "game/phone/RateUtil.h"
#include "game/phone/RateWindows.h"
#include "game/service/UserDataService.h"

namespace game {
namespace {

Future<> showInduceDialog() {
    const auto dark = $(ScreenResolutionUtil::createScreenSizeQuad(0x000000)).alpha(0).addTo($o()->topLayer());
    co_await $o()->juggler()->otween(dark, 0.3).alpha(0.7).play();

    // Cancelling gives -1, which leaves the flag off, so the question can come again.
    if (const int score = co_await RateWindows::askScore(); score > 0) {
        UserData::current().gflags.set(FlagId::DONE_INDUCE_REVIEW);
        // A full disk must not strand the player on the way home.
        Runtime::current().guarded([] { $userData().save(); });
        co_await (score == 5 ? RateWindows::thankForFiveStars() : RateWindows::askForFeedback());
    }

    co_await $o()->juggler()->otween(dark, 0.2).alpha(0).play();
    dark->removeFromParent();
}

}  // namespace

Future<> ReviewHelper::induceReview() {
    // The order matters: a finished review stops the system from being asked, and the own dialog
    // comes only when the system's request was not made.
    if (Progress::isOn(FlagId::DONE_INDUCE_REVIEW) || RateUtil::requestReview()) return Futures::success();
    return showInduceDialog();
}

}  // namespace game
