/*
 * Asks for a star rating, and has two follow-up windows that each offer to open a page.
 * RateWindows starts them on the top layer and leaves the choice of the follow-up to its caller.
 * Both follow-ups run through thank and differ only in window and address. Buttons are wired after
 * the window has dropped in.
 */
#include "game/task/popup/RateTasks.h"

#include "game/VelquinSetting.h"
#include "game/phone/RateWindows.h"
#include "game/phone/UrlUtil.h"
#include "game/ui/Ui.h"
#include "game/view/popup/RateWindowViews.h"

namespace game {

namespace {

/// Down when the player has agreed, up when not.
Future<> leaveByAnswer(DisplayObject* window, bool hasAgreed) {
    return hasAgreed ? ModalFrame::dropOut(window, {.to = ScreenResolutionUtil::bottomY()})
                     : ModalFrame::liftOut(window, {.to = -400});
}

}  // namespace

Future<int> ShowFirstRateWindowTask::run() {
    const auto window = make<FirstRateWindow>();
    co_await dropIn(window, {.from = -190, .to = 130, .locked = true});
    closeOn(window->sigCancel, NO_SCORE);
    window->sigComplete.add(this, [this](int score) { close(score); });
    const int score = co_await answer();
    // NO_SCORE is -1, so a cancel lifts the window out, while 1 to 5 stars drop it.
    co_await leaveByAnswer(window, score > 0);
    co_return score;
}

// The url is taken by value because it is read after a suspension, when a caller's temporary could
// be gone.
Future<> RateThanksTask::thank(Ref<RateThanksWindowView> window, std::string url) {
    co_await dropIn(window, {.from = -170, .to = 130, .locked = true});
    closeOn(window->MiniButtonCancel2_->sigPush);
    window->pageButton->sigPush.add(this, [this] {
        _isPageChosen = true;
        close();
    });
    co_await answer();
    if (_isPageChosen) {
        UrlUtil::open(url);
        // Only an opened page gets this pause, which keeps the window in place for 0.8 seconds
        // before it drops.
        co_await Futures::delayed(0.8);
    }
    co_await leaveByAnswer(window, _isPageChosen);
}

Future<> ShowFiveScoreWindowTask::run() {
    return thank(make<FiveScoreRateWindowView>(), UrlUtil::getStoreUrl());
}

Future<> ShowLowScoreRateWindowTask::run() {
    return thank(make<LowScoreRateWindowView>(), VelquinSetting::current().feedbackUrl);
}

Future<int> RateWindows::askScore() {
    return make<ShowFirstRateWindowTask>($o()->topLayer())->start();
}

Future<> RateWindows::thankForFiveStars() {
    return make<ShowFiveScoreWindowTask>($o()->topLayer())->start();
}

Future<> RateWindows::askForFeedback() {
    return make<ShowLowScoreRateWindowTask>($o()->topLayer())->start();
}

}  // namespace game
