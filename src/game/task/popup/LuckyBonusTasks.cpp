/*
 * Offers a lucky bonus for a reward video, and then plays the roulette that shows which effect
 * came out. PromptLuckyBonusTask gets the id from the user data service and passes it to
 * StartLuckyBonusTask, which only displays it. The prompt stays pending until the roulette is
 * closed.
 */
#include "game/task/popup/LuckyBonusTasks.h"

#include "game/phone/AdMovieUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/popup/LuckyBonusWindows.h"

namespace game {

Future<bool> PromptLuckyBonusTask::run() {
    co_await fadeInBackdrop(0.3, 0.25);
    const auto window = make<ConfirmLuckyBonusWindow>();
    // It comes as the home room's notices are tapped away.
    co_await dropIn(window, {.easing = Easing::LINEAR, .settles = true});
    closeOn(window->cancelButton->sigPush, false);
    closeOn(window->StartLuckyButton_->sigPush, true);
    if (!co_await answer()) {
        const Exit exit{.to = aboveScreenFor(window->height()) - 10, .seconds = 0.3, .easing = Easing::EASE_OUT};
        co_await Futures::parallel(fadeOutBackdrop(exit.seconds, exit.easing), liftOut(window, exit));
        co_return false;
    }

    // Not awaited, so the ad is requested at once and the prompt's objects are removed 0.1 seconds
    // later.
    Futures::delayed(0.1).then(this, [this] { removeAllObject(); });
    if (!co_await AdMovieUtil::playIncentiveAd()) co_return false;
    const int luckyId = $userData().lucky();
    if (luckyId == LuckyEffects::NO_LUCKY) co_return false;
    co_await make<StartLuckyBonusTask>($o()->topLayer(), luckyId)->start();
    co_return true;
}

Future<> StartLuckyBonusTask::run() {
    co_await fadeInBackdrop(0.3, 0.25);
    const auto window = make<LuckyBonusWindow>();
    co_await dropIn(window, {.from = -180, .to = 138, .easing = Easing::LINEAR});
    co_await window->roll(1.2);
    co_await window->setFinalText(_luckyId);
    // OK is wired only after the final text is in place, so no tap on it can close the roulette
    // before the result shows.
    closeOn(window->ShortOkButton_->sigPush);
    co_await answer();
    const Exit exit{.to = ScreenResolutionUtil::bottomY(), .seconds = 0.3, .easing = Easing::EASE_OUT};
    co_await Futures::parallel(fadeOutBackdrop(exit.seconds, exit.easing), dropOut(window, exit));
}

}  // namespace game
