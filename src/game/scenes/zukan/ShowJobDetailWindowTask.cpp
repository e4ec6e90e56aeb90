/*
 * Opens a job's page as a modal window over a fading backdrop, waits for the close button and then
 * moves everything out again. showJobDetail starts the task on the top layer, and run takes the
 * steps in order. The read mark is handed to a coroutine of its own, which gets only the job and
 * so needs nothing from the task.
 */
#include "game/scenes/zukan/ShowJobDetailWindowTask.h"

#include "game/model/job/ZukanHelper.h"
#include "game/scenes/zukan/JobDetailContent.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"

namespace game {
namespace {

/// A window that is closed at once has been read too, so this does not end with the task.
Future<> markAsReadAfter(double seconds, const Job* job) {
    co_await Futures::delayed(seconds);
    co_await Futures::later();
    if (!ZukanHelper::isGot(job)) co_return;
    ZukanHelper::updateIsView(job);
    $userData().save();
}

}  // namespace

Future<> VelquinUi::showJobDetail(const Job* job) {
    return make<ShowJobDetailWindowTask>($o()->topLayer(), job)->start();
}

Future<> ShowJobDetailWindowTask::run() {
    // Behind an opaque backdrop the scene need not be drawn.
    const bool coversScene = container() == $o()->topLayer();
    const WeakRef<Scene> scene = coversScene ? $o()->container()->currentScene() : nullptr;
    // The fade can end after the player has closed the window. Hiding the scene then would undo
    // the setVisible(true) below and leave it unseen, hence the isClosed check.
    fadeInBackdrop(coversScene ? 1 : 0.7).then(this, [this, scene] {
        if (scene && !isClosed()) scene->setVisible(false);
    });

    const double height = ScreenResolutionUtil::drawableArea().height - 50;
    const auto window = make<JobDetailWindow>(_job, height);
    // For a height of 400 the window starts at -410, so its lower edge is 10 above the top of the
    // layer.
    const Entry entry{.x = 15, .from = -height - 10, .to = 8 - ScreenResolutionUtil::offsetY()};
    dropIn(window, entry);
    markAsReadAfter(entry.seconds, _job);
    const auto closeButton = make<ReturnButtonFix>();
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = ScreenResolutionUtil::bottomY() - 38});
    closeOn(closeButton->sigPush);
    co_await answer();

    // The reference is weak, so a scene that has gone while the window was open is skipped. It is
    // shown again before the backdrop fades, or the fade would uncover nothing.
    if (scene) scene->setVisible(true);
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = entry.from}),
                               dropOut(closeButton, {.to = BELOW_SCREEN}));
}

}  // namespace game
