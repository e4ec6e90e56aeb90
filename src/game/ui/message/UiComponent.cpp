/*
 * Provides a one-time wait for a tap and switches a component together with those inside it.
 */
#include "game/ui/message/UiComponent.h"

#include "game/display/Kit.h"
#include "orvel/display/helper/DisplayObjectContainerUtil.h"

namespace game {

Future<> UiComponent::waitForTouch() {
    // Lies on the top layer, moved up by the screen offset, to take the tap before what is
    // beneath; the tap then removes it.
    TransparentTouchQuad* area = $(make<TransparentTouchQuad>($k()->stageWidth(), $k()->stageHeight()))
                                     .y(-ScreenResolutionUtil::offsetY())
                                     .addTo($o()->topLayer());
    return Futures::next(area->sigPush).then(area, [area] { area->removeFromParent(); });
}

void UiComponent::setIsActive(bool isActive) {
    // An unchanged state ends here, so the hooks run only on a real change.
    if (std::exchange(_isActive, isActive) == isActive) return;

    setTouchable(isActive);
    for (DisplayObject* inner : DisplayObjectContainerUtil::getAllChildren(this)) {
        if (auto* component = as<UiComponent>(inner)) component->setIsActive(isActive);
        if (as<SpriteButton>(inner) || as<SdButton>(inner)) inner->setTouchable(isActive);
    }
    // The hook comes last, when the inner components and buttons have been switched.
    isActive ? onActive() : onDeactive();
}

}  // namespace game
