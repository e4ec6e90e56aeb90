/*
 * Slides a tall status window in over a backdrop, with a return button that closes it.
 * showDetailStatus() starts the task and reports its end to the popup that gave way. While run()
 * waits for the answer, followWindow() hides and restores the backdrop and button along with the
 * window.
 */
#include "game/task/member/ShowStatusDetailWindowTask.h"

#include "game/ui/Ui.h"
#include "game/view/member/StatusDetailWindow.h"

namespace game {

Future<> VelquinUi::showDetailStatus(MemberPtr member, DisplayObjectContainer* container) {
    // The popup that the window was opened from steps aside before the window darkens the screen itself.
    const Completer<void> gone;
    ModalFrame::giveWayTo(gone.future());
    // Used for success and failure alike, since a popup that gave way would otherwise wait forever
    // after a failure.
    const auto close = [gone] { gone.complete(); };
    return make<ShowStatusDetailWindowTask>(container, std::move(member))->start().then(close, [close](const Failure&) {
        close();
    });
}

Future<> ShowStatusDetailWindowTask::run() {
    const double height = ScreenResolutionUtil::drawableArea().height - 50;
    // Far enough up to hide the whole window: a height of 430 gives -440, which leaves its lower
    // edge 10 above zero.
    const double hiddenY = -height - 10;
    const auto window = make<StatusDetailWindow>(_member, height);
    const auto button = make<ReturnButtonFix>();
    _closeButton = button;

    fadeInBackdrop(0.7);
    dropIn(window, {.x = 15, .from = hiddenY, .to = 8 - ScreenResolutionUtil::offsetY()});
    riseIn(button, {.x = 10, .from = BELOW_SCREEN, .to = ScreenResolutionUtil::bottomY() - 38});
    window->sigChangeVisible.add(this, &ShowStatusDetailWindowTask::followWindow);
    closeOn(button->sigPush);
    co_await answer();

    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = hiddenY}),
                               dropOut(button, {.to = BELOW_SCREEN}));
    window->finalize();
}

Future<> ShowStatusDetailWindowTask::followWindow(bool isVisible) {
    if (backdrop()) backdrop()->setVisible(isVisible);
    if (!isVisible) {
        _closeButton->removeFromParent();  // Hidden, it would still answer the back key.
        co_return;
    }
    co_await Futures::later();
    // The task may have ended during the wait, so the backdrop and container are checked only now.
    // The parent check keeps a button that is already back from being added twice.
    if (backdrop() && container() && !_closeButton->parent()) container()->addChild(_closeButton);
}

}  // namespace game
