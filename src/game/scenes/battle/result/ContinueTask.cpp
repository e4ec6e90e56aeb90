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

    // Across from the found items, as far from the right edge as they are from the left, on a plate as tall as they
    // are: the top right corner holds the companion's portrait, and on a short screen the status panels lie here.
    constexpr double PADDING = 8;
    const auto crystals = make<HasCrystalDisplay>();
    const auto plate = $window(0, foundItems->height()).untouchable().get();
    crystals->alignRight(ScreenResolutionUtil::VIEWPORT_WIDTH - MARGIN - PADDING);
    // The display calls it, so it is alive then.
    const auto fitPlate = [plate, crystals = crystals.get()] {
        plate->setWidth(crystals->width() + 2 * PADDING);
        plate->setX(crystals->x() - PADDING);
    };
    fitPlate();
    crystals->sigRefresh.add(this, fitPlate);
    // The plate's middle is that of the line, which is 18 high.
    const double lineY = foundItemsY + (foundItems->height() - 18) / 2;
    riseIn(plate, {.x = plate->x(), .from = bottom, .to = foundItemsY, .seconds = 0.4});
    riseIn(crystals, {.x = crystals->x(), .from = bottom + lineY - foundItemsY, .to = lineY, .seconds = 0.4});
    crystals->sigRefresh.add(this, &ContinueTask::checkCrystals);
    checkCrystals();

    const std::optional<ContinueResult> result = co_await answer();
    const Exit downwards{.to = bottom + 10, .seconds = 0.3};
    co_await Futures::parallel(fadeOutBackdrop(0.3), dropOut(_window, downwards), dropOut(foundItems, downwards),
                               dropOut(plate, downwards), dropOut(crystals, downwards));
    co_return result;
}

void ContinueTask::checkCrystals() {
    _window->setShortOfCrystal($battle().testContinueBattleByCrystal().status ==
                               ContinueResultStatus::SHORT_OF_CRYSTAL);
}

Future<> ContinueTask::watchVideo() {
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
