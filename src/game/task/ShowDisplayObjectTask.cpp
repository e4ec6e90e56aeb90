/*
 * Runs a modal around an object that the caller supplies: the backdrop comes first, then the
 * factory makes the object, and a button below it gives the answer that sends everything away.
 */
#include "game/task/ShowDisplayObjectTask.h"

#include "game/ui/Ui.h"

namespace game {

Future<> ShowDisplayObjectTask::run() {
    addBackdrop(0, Cover::WHOLE_SCREEN);
    // With darkAlpha at 0 there is no fade to wait for, but the factory still runs only after a
    // wait.
    co_await (darkAlpha > 0 ? fadeTo(backdrop(), darkAlpha, 0.2) : Futures::later());

    const Ref<DisplayObject> displayObj = _factory();
    const double height = displayObj->height();
    const double belowEdge = ScreenResolutionUtil::bottomY() + 10;
    const auto button = isOkButton ? Ref<SpriteButton>(make<ShortOkButton>()) : make<ReturnButtonShortFx>().get();
    _button = button;
    dropIn(displayObj);
    riseIn(button, {.from = belowEdge, .to = middleFor(height) + height + 10});
    closeOn(button->sigPush);
    co_await answer();

    dismiss(button);
    if (darkAlpha > 0) fadeOutBackdrop(0.3, Easing::EASE_OUT);
    const double goal = hideToBottom ? belowEdge : aboveScreenFor(height);
    co_await dropOut(displayObj, {.to = goal, .seconds = 0.3, .easing = Easing::EASE_OUT});
    co_await Futures::delayed(0.15);
    displayObj->setTouchable(true);  // The caller may show it again.
}

void ShowDisplayObjectTask::setButtonVisible(bool visible) {
    // Null until run() has made the button, so an earlier call does nothing and is not remembered.
    if (_button) _button->setVisible(visible);
}

}  // namespace game
