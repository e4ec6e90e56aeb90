/*
 * Opens the held window once the sprite reaches the stage and removes the sprite when the window
 * has closed.
 */
#include "kestrun/display/dialog/DrawnDialog.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/QuadUtil.h"

namespace kestrun {

DrawnDialog::DrawnDialog(DrawnWindow* window, bool isModal) : _window(window), _isModal(isModal) {
    sigAddedToStage().addOnce(this, &DrawnDialog::open);
    sigCompleteClose().add(this, [this] { removeFromParent(); });
}

void DrawnDialog::open() {
    constexpr double OPENING_SECONDS = 0.2;
    // Added first, so the window opened next lies above it.
    if (_isModal) $(QuadUtil::createStageSizeQuad(0x000000, 0)).point(globalToLocal({0, 0})).addTo(this);
    _window->open(this, OPENING_SECONDS);
}

}  // namespace kestrun
