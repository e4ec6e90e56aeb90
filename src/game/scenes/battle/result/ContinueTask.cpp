/*
 * Shows the continue window with the found items and the crystals below it, waits for an answer
 * and slides everything out. The crystal and the video buttons both end in settle, which closes
 * the task only on success, so a failed attempt leaves the player free to choose again. Declining
 * closes it with an empty result.
 */
#include "game/scenes/battle/result/ContinueTask.h"

#include "game/phone/AdMovieUtil.h"
#include "game/scenes/battle/result/ContinueWindow.h"
#include "game/service/BattleService.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/ui/widget/HasCrystalDisplay.h"

namespace game {

Future<std::optional<ContinueResult>> ContinueTask::run() {
    const double bottom = ScreenResolutionUtil::bottomY();
    fadeInBackdrop(0.7, 0.3);

    _window = make<ContinueWindow>();
    dropIn(_window, {.to = 95, .seconds = 0.4, .locked = true});
    _window->CrystalContinueButton_->sigPush.add(this, [this] { settle($battle().continueBattleByCrystal()); });
    _window->AdMovieContinueButton_->sigPush.add(this, &ContinueTask::watchVideo);
    closeOn(_window->NoContinueButton_->sigPush, std::optional<ContinueResult>());

    const auto foundItems = $(make<WatchFindItemButton>()).onPush([] { showFoundItems($o()->topLayer()); }).get();
    constexpr double MARGIN = 6;
    const double foundItemsY = bottom - 30;
    riseIn(foundItems, {.x = MARGIN, .from = bottom, .to = foundItemsY, .seconds = 0.4, .locked = true});

    // Across from the found items, as far from the right edge as they are from the left: the top right corner holds
    // the companion's portrait.
    const auto crystals =
        make<PlatedCrystalDisplay>(ScreenResolutionUtil::VIEWPORT_WIDTH - MARGIN, foundItems->height());
    riseIn(crystals, {.x = 0, .from = bottom, .to = foundItemsY, .seconds = 0.4});
    crystals->display->sigRefresh.add(this, &ContinueTask::checkCrystals);
    // The signal tells of later changes only, so the state at opening is checked by hand.
    checkCrystals();

    const std::optional<ContinueResult> result = co_await answer();
    const Exit downwards{.to = bottom + 10, .seconds = 0.3};
    // The result is handed over only after all the parts have left.
    co_await Futures::parallel(fadeOutBackdrop(0.3), dropOut(_window, downwards), dropOut(foundItems, downwards),
                               dropOut(crystals, downwards));
    co_return result;
}

// Only a shortage of crystals disables the button. Other failures show up as a toast from settle
// when it is pushed.
void ContinueTask::checkCrystals() {
    _window->setShortOfCrystal($battle().testContinueBattleByCrystal().status ==
                               ContinueResultStatus::SHORT_OF_CRYSTAL);
}

Future<> ContinueTask::watchVideo() {
    // No button can be pushed while the video runs. Touch comes back before settle, because the
    // window stays open after a failure.
    _window->setTouchable(false);
    const ContinueResult result = co_await $battle().continueBattleByAdMovie(AdMovieUtil::playIncentiveAd);
    _window->setTouchable(true);
    settle(result);
}

void ContinueTask::settle(const ContinueResult& result) {
    if (result.isSuccess())
        close(std::optional(result));
    else
        VelquinUi::toast(result.status.value_or(""), 1);
}

}  // namespace game
