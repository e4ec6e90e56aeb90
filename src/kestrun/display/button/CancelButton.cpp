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
    if (!isEnable() || !touchable()) return;
    // Its window is locked for the moment. The press is swallowed, and the next one must not pop the scene below.
    for (const DisplayObject* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (!ancestor->touchable()) return listenToBackKey();

    sigPush.dispatch(this);
    if (autoRemove) leaveBackKey();
}

}  // namespace kestrun
