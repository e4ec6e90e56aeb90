/*
 * Shows a spot's treasure and event counts in one line, and on a tap opens the list behind them.
 * Both the constructor and refresh go through showCounts, while openList reads the user data
 * afresh, so it does not depend on the numbers on display. The list may first ask for a video, and
 * that step is remembered per spot in the user data.
 */
#include "game/view/stage/TreasureStatusDisplay.h"

#include "game/phone/AdMovieUtil.h"
#include "game/service/UserDataService.h"
#include "game/task/stage/ShowSpotItemWindowTask.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/TransparentTouchQuadES.h"

namespace game {

TreasureStatusDisplay::TreasureStatusDisplay(const std::vector<TreasureStatus>& statuses,
                                             const PirukeExpEventStatus& events) {
    $icon(Atlas_component_new::icon_item0000(), 12).addTo(this);
    $icon(Atlas_component_new::icon_piruke0000(), 12).x(55.875).addTo(this);
    tfItemNum = $label("", 42, 14, 9).middle().autoScale().pos(13, -1).addTo(this);
    tfPirukeNum = $label("", 32, 14, 9).middle().autoScale().pos(69, -1).addTo(this);
    // Writes into both text fields, so they must exist by now.
    showCounts(statuses, events);
}

Ref<TreasureStatusDisplay> TreasureStatusDisplay::create(const SpotPtr& spot, bool withTouch) {
    const auto display = make<TreasureStatusDisplay>($userData().getTreasureBoxStatus(*spot),
                                                     $userData().getPirukeExpEventStatus(*spot));
    if (withTouch) {
        // The touch area starts 10 left of and above the line. The spot pointer is captured by
        // value because the tap comes long after this call has returned.
        $(make<TransparentTouchQuadES>(117, 32))
            .pos(-10, -10)
            .onPush(display.get(), [self = display.get(), spot] { self->openList(spot); })
            .addTo(display);
    }
    return display;
}

void TreasureStatusDisplay::refresh(const Spot& spot) {
    showCounts($userData().getTreasureBoxStatus(spot), $userData().getPirukeExpEventStatus(spot));
}

void TreasureStatusDisplay::showCounts(const std::vector<TreasureStatus>& statuses,
                                       const PirukeExpEventStatus& events) {
    int collected = 0;
    int total = 0;
    // Sums over all kinds: 2 of 3 and 1 of 4 read "3 / 7". An empty list reads "0 / 0".
    for (const TreasureStatus& status : statuses) {
        collected += status.collected;
        total += status.total;
    }
    tfItemNum->setText(fmt::format("{} / {}", collected, total));
    tfPirukeNum->setText(fmt::format("{} / {}", events.completed, events.total));
}

// The spot is taken by value so that it lives in the coroutine's frame across the waits.
Future<> TreasureStatusDisplay::openList(SpotPtr spot) {
    const std::vector<TreasureStatus> statuses = $userData().getTreasureBoxStatus(*spot);
    const PirukeExpEventStatus events = $userData().getPirukeExpEventStatus(*spot);
    if (statuses.empty() && events.total == 0) co_return;
    // The question concerns treasures only: a spot with nothing but events opens its list at once.
    if (!statuses.empty() && !$userData().isViewedSpotInfo(*spot)) {
        const bool isWanted = co_await VelquinUi::showQuestion(
            "動画広告を見ると、このスポットにある\nアイテムを見ることができます。", "アイテムを見る", "キャンセル");
        // The video starts only after a yes. A refusal or a video that does not succeed leaves the
        // spot unmarked, so the next tap asks again.
        if (!isWanted || !co_await AdMovieUtil::playIncentiveAd()) co_return;
        // Marked before saving, so that the saved data already holds the mark.
        $userData().setViewedSpotInfo(*spot);
        $userData().save();
    }
    make<ShowSpotItemWindowTask>(nullptr, statuses, events)->start();
}

}  // namespace game
