/*
 * Asks the player to refill stamina or go back, and answers whether a refill took place. The
 * backdrop fades in completely before the window and the button appear.
 */
#include "game/task/stage/ShowShortOfStaminaWindowTask.h"

#include "game/ui/Ui.h"
#include "game/view/stage/ShortOfStaminaWindow.h"

namespace game {

Future<bool> ShowShortOfStaminaWindowTask::run() {
    using Window = ShortOfStaminaWindow;
    const double bottom = ScreenResolutionUtil::bottomY();
    co_await fadeInBackdrop();
    const auto window = make<Window>(_needStamina);
    const auto backButton = make<ReturnButtonFix>();
    dropIn(window, {.x = Window::X, .from = Window::HIDDEN_Y, .to = Window::SHOWN_Y});
    riseIn(backButton, {.x = 10, .to = bottom - 82});
    closeOn(window->sigComplete, true);
    closeOn(backButton->sigPush, false);

    const bool isRefilled = co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(0.3),
                               dropOut(window, {.to = isRefilled ? bottom + 10 : Window::HIDDEN_Y, .seconds = 0.3}),
                               dropOut(backButton, {.to = BELOW_SCREEN, .seconds = 0.3}));
    co_return isRefilled;
}

}  // namespace game
