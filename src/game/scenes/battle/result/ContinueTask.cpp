#include "game/scenes/battle/result/ContinueTask.h"

#include "game/phone/AdMovieUtil.h"
#include "game/scenes/battle/BattleLayout.h"
#include "game/scenes/battle/result/ContinueWindow.h"
#include "game/service/BattleService.h"
#include "game/task/stage/GameOverSteps.h"
#include "game/ui/widget/HasCrystalDisplay.h"

namespace game {

Future<std::optional<ContinueResult>> ContinueTask::run() {
    const double top = BattleLayout::screenTop();
    const double bottom = ScreenResolutionUtil::bottomY();
    fadeInBackdrop(0.7, 0.3);

    _window = make<ContinueWindow>();
    dropIn(_window, {.to = 95, .seconds = 0.4, .locked = true});
    _window->CrystalContinueButton_->sigPush.add(this, [this] { settle($battle().continueBattleByCrystal()); });
    _window->AdMovieContinueButton_->sigPush.add(this, &ContinueTask::watchVideo);
    closeOn(_window->NoContinueButton_->sigPush, std::optional<ContinueResult>());

    const auto foundItems = $(make<WatchFindItemButton>()).onPush([] { showFoundItems($o()->topLayer()); }).get();
    riseIn(foundItems, {.x = 6, .from = bottom, .to = bottom - 30, .seconds = 0.4, .locked = true});

    const auto crystals = make<HasCrystalDisplay>();
    crystals->alignRight(314);
    dropIn(crystals, {.x = crystals->x(), .from = top - 50, .to = top + 8, .seconds = 0.4});
    crystals->sigRefresh.add(this, &ContinueTask::checkCrystals);
    checkCrystals();

    const std::optional<ContinueResult> result = co_await answer();
    const Exit downwards{.to = bottom + 10, .seconds = 0.3};
    co_await Futures::parallel(fadeOutBackdrop(0.3), dropOut(_window, downwards), dropOut(foundItems, downwards),
                               liftOut(crystals, {.to = top - 50, .seconds = 0.3}));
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
