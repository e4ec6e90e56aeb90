/*
 * Two modals that share their movements: a window comes down from above while a return button
 * rises from below, and both go back the way they came as the backdrop fades. They differ in the
 * window, its resting height and the answer they wait for.
 */
#include "game/task/companion/PirukeWindowTasks.h"

#include "game/view/companion/ConfirmUsePirukeSkillWindoww.h"
#include "game/view/companion/PirukeStatusWindow.h"

namespace game {

namespace {

constexpr ModalFrame::Entry RETURN_BUTTON_ENTRY{.x = 10, .from = ModalFrame::BELOW_SCREEN, .to = 342};
constexpr double PIRUKE_WINDOW_HIDDEN_Y = -200;

// Needs the frame because the backdrop belongs to an instance, whereas the two moves are static.
// The window and button go back to the positions they entered from.
Future<> takeAwayPirukeWindow(ModalFrame& frame, DisplayObject* window, DisplayObject* button) {
    return Futures::parallel(frame.fadeOutBackdrop(0.2, Easing::EASE_IN),
                             ModalFrame::liftOut(window, {.to = PIRUKE_WINDOW_HIDDEN_Y}),
                             ModalFrame::dropOut(button, {.to = ModalFrame::BELOW_SCREEN}));
}

}  // namespace

Future<> ShowPirukeStatusWindowTask::run() {
    const auto window = make<PirukeStatusWindow>();
    const auto closeButton = make<ReturnButtonFix>();
    fadeInBackdrop(0.7);
    dropIn(window, {.from = PIRUKE_WINDOW_HIDDEN_Y, .to = 144});
    riseIn(closeButton, RETURN_BUTTON_ENTRY);
    closeOn(closeButton->sigPush);
    co_await answer();
    co_await takeAwayPirukeWindow(*this, window, closeButton);
}

Future<bool> ConfirmUsePirukeSkillTask::run() {
    const auto window = make<ConfirmUsePirukeSkillWindoww>();
    const auto closeButton = make<ReturnButtonFix>();
    fadeInBackdrop(0.7);
    dropIn(window, {.from = PIRUKE_WINDOW_HIDDEN_Y, .to = 114});
    riseIn(closeButton, RETURN_BUTTON_ENTRY);
    // Two signals feed one answer: the window's own button gives true, the return button false.
    closeOn(window->TextNaviButtonShort_->sigPush, true);
    closeOn(closeButton->sigPush, false);
    const bool isUsed = co_await answer();
    // The answer is already held in isUsed, so the caller learns it only when the exit is over.
    co_await takeAwayPirukeWindow(*this, window, closeButton);
    co_return isUsed;
}

}  // namespace game
