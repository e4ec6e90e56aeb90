/*
 * Shows a spot's treasures and event status in a window until the player pushes the return button.
 */
#include "game/task/stage/ShowSpotItemWindowTask.h"

#include "game/ui/Ui.h"
#include "game/view/stage/SpotItemWindow.h"

namespace game {

Future<> ShowSpotItemWindowTask::run() {
    co_await fadeInBackdrop();
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    // The window is fitted to the drawable area, less 50 for the button below.
    const auto window = make<SpotItemWindow>(area.height - 50, _treasureStatus, _pirukeExpStatus);
    const auto closeButton = make<ReturnButtonFix>();
    // Depends on the finished window's height: one 400 high starts and ends at -410, just out of
    // sight.
    const double above = -window->height() - 10;
    dropIn(window, {.x = 10, .from = above, .to = area.y + 8});
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = ScreenResolutionUtil::bottomY() - 38});
    closeOn(closeButton->sigPush);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = above}),
                               dropOut(closeButton, {.to = BELOW_SCREEN}));
}

}  // namespace game
