/*
 * Opens a dimmed layer and ties its end to a tap, the back key or the scene going inactive. All of
 * these lead to close(), which completes the future given to ModalFrame.
 */
#include "game/view/ui/DetailOverlay.h"

#include "game/display/Kit.h"
#include "game/task/ModalFrame.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {

Ref<DetailOverlay> DetailOverlay::open(BackKey backKey) {
    const auto overlay = $o()->topLayer()->addChild(make<DetailOverlay>());
    $(ScreenResolutionUtil::createScreenSizeTransparentTouchQuad(0x000000, 0.6))
        .onPush(overlay.get(), &DetailOverlay::close)
        .addTo(overlay);
    if (backKey == BackKey::CLOSES) BackKeyHandler::addBackKeyFunc(overlay.get(), &DetailOverlay::close);
    // The top layer outlives every scene: the details go with the scene that they were opened over.
    if (Scene* scene = $o()->container()->currentScene())
        scene->sigInactive.addOnce(overlay.get(), &DetailOverlay::close);
    ModalFrame::giveWayTo(overlay->_closed.future());
    return overlay;
}

DetailOverlay::~DetailOverlay() {
    // Also covers an overlay that is destroyed without close(), so that its future still
    // completes.
    _closed.complete();
}

void DetailOverlay::close() {
    BackKeyHandler::removeBackKeyFunc(this);
    removeFromParent(true);
    _closed.complete();
}

}  // namespace game
