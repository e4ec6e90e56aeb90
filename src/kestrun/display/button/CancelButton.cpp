#include "kestrun/display/button/CancelButton.h"

#include "orvel/core/BackKeyHandler.h"

namespace kestrun {

CancelButton::CancelButton(Ref<Sprite> upSprite) : ExSpriteButton(std::move(upSprite)) {
    sigAddedToStage().add(this, &CancelButton::listenToBackKey);
    sigRemovedFromStage().add(this, &CancelButton::leaveBackKey);
}

void CancelButton::listenToBackKey() {
    if (enableBackKey) BackKeyHandler::addBackKeyFunc(this, &CancelButton::onBackKey);
}

void CancelButton::leaveBackKey() {
    BackKeyHandler::removeBackKeyFunc(this, &CancelButton::onBackKey);
}

void CancelButton::onBackKey() {
    // The stack has already let go of the handler: a button that cannot be touched now, by itself or because its
    // window is locked, swallows this one press and answers no other until it is next added to the stage.
    if (!isEnable() || !touchable()) return;
    for (const DisplayObject* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (!ancestor->touchable()) return;

    sigPush.dispatch(this);
    if (autoRemove) leaveBackKey();
}

}  // namespace kestrun
