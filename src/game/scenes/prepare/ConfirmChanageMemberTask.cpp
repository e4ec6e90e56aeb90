/*
 * Lays the two status windows side by side with an arrow between them, moves everything in, and
 * waits for one of two buttons. A yes returns at once with the pieces left in place, while a no
 * first moves them out again.
 */
#include "game/scenes/prepare/ConfirmChanageMemberTask.h"

#include "game/ui/Ui.h"
#include "game/view/member/SimpleStatusWindow.h"

namespace game {

Future<bool> ConfirmChanageMemberTask::run() {
    const auto closeButton = make<ReturnButtonShortFx>();
    closeButton->tfLabel->setText("キャンセル");
    const auto changeButton = make<TextNaviButtonShort>("入れ替える");
    const auto windowContainer = make<Sprite>();
    $t(Atlas_component_new::map_arrow0000()).scale(0.7).pos(137, 110).addTo(windowContainer);
    // The candidate stands on the right and the present occupant at x 0 on the left, so that the
    // arrow between them shows who takes whose place.
    $(make<SimpleStatusWindow>(_choicedMember)).x(156).addTo(windowContainer);
    $(make<SimpleStatusWindow>(_currentMember)).addTo(windowContainer);

    fadeInBackdrop(0.6);
    riseIn(closeButton, {.x = 10, .from = BELOW_SCREEN, .to = 360});
    riseIn(changeButton, {.x = 165, .from = BELOW_SCREEN, .to = 360});
    dropIn(windowContainer, {.x = 15, .from = -288, .to = 68});
    // Both buttons are tied to their answers before the wait below begins.
    closeOn(closeButton->sigPush, false);
    closeOn(changeButton->sigPush, true);

    if (co_await answer()) {
        for (DisplayObject* object :
             std::initializer_list<DisplayObject*>{backdrop(), closeButton, changeButton, windowContainer})
            leaveBehind(object);
        co_return true;
    }
    const Exit downwards{.to = BELOW_SCREEN, .seconds = 0.3};
    // The four exits run together, and the false is returned after the last has ended, so the
    // caller goes on with a clear scene.
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(windowContainer, {.to = -268, .seconds = 0.3}),
                               dropOut(closeButton, downwards), dropOut(changeButton, downwards));
    co_return false;
}

}  // namespace game
