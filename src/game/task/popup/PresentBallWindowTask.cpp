/*
 * Offers crystal balls for watching a reward video and adds them to the inventory. The constructor
 * fixes the item, so the window, the grant and the toast all use the same _item. run waits for the
 * answer: cancel gives false, and onPush gives true after the ad was watched and the balls were
 * added.
 */
#include "game/task/popup/PresentBallWindowTask.h"

#include "game/model/stage/SubStageUtil.h"
#include "game/phone/AdMovieUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/popup/PresentBallWindow.h"

namespace game {

namespace {

struct BallPresent {
    int itemId;
    int count;
    int fromStage;
};

/// The best first. The life ball comes only to those who ask for it.
constexpr std::array<BallPresent, 5> BALL_PRESENTS{{{9, 2, 111}, {8, 2, 50}, {7, 2, 24}, {6, 3, 0}, {5, 3, 0}}};

}  // namespace

PresentBallWindowTask::PresentBallWindowTask(DisplayObjectContainer* container, int requestedItemId)
    : ModalTask(container ? container : $o()->topLayer()),
      _item(choiceItem(requestedItemId, SubStageUtil::getBestClearStageId())) {}

ItemPtr PresentBallWindowTask::choiceItem(int requestedItemId, int bestClearedStage) {
    // A negative stage id counts as 0, so the entries from stage 0 are always due and the find_if
    // below always finds one.
    const auto isDue = [&](const BallPresent& ball) { return std::max(bestClearedStage, 0) >= ball.fromStage; };
    auto present = std::ranges::find(BALL_PRESENTS, requestedItemId, &BallPresent::itemId);
    // Asking for ball 8 with stage 30 cleared fails on its 50, so the first due entry is taken:
    // two of ball 7. Without a request, stage 0 gives three of ball 6.
    if (present == BALL_PRESENTS.end() || !isDue(*present)) present = std::ranges::find_if(BALL_PRESENTS, isDue);
    return Item::create(present->itemId, present->count);
}

Future<bool> PresentBallWindowTask::run() {
    co_await fadeInBackdrop();
    const auto window = make<PresentBallWindow>(_item);
    // It comes as the home room's notices are tapped away.
    dropIn(window, {.from = -260, .settles = true});
    SoundUtil::playCommonSe("se_get_item", 0.05);
    // The raw pointer keeps the window's own signal from owning the window; onPush takes a Ref,
    // which holds it while the ad plays.
    window->sigPushOk.add(this, [this, window = window.get()] { onPush(window); });
    closeOn(window->sigPushCacnel, false);
    const bool isGiven = co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), dropOut(window));
    co_return isGiven;
}

Future<> PresentBallWindowTask::onPush(Ref<PresentBallWindow> window) {
    window->setTouchable(false);
    if (!co_await AdMovieUtil::playIncentiveAd()) {
        window->setTouchable(true);
        co_return;
    }
    UserData::current().addItem(_item->itemInfoId(), _item->num);
    $userData().setNextVideoAvailable(VideoRewardInterval::TYPE_BALL);
    Runtime::current().guarded([] { $userData().save(); });
    VelquinUi::toast(_item->nameWithNum() + "をゲット！", 1.3, 80);
    close(true);
}

}  // namespace game
