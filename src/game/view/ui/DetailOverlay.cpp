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
    ModalFrame::giveWayTo(overlay->_closed.future());
    return overlay;
}

DetailOverlay::~DetailOverlay() {
    _closed.complete();
}

void DetailOverlay::close() {
    BackKeyHandler::removeBackKeyFunc(this);
    removeFromParent(true);
    _closed.complete();
}

}  // namespace game
