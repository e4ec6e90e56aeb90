/*
 * Gives widgets a size of their own, kept apart from the scale, and lays them out again when it
 * changes.
 */
#include "platform/controls/Control.h"

namespace platform {

Control::Control(std::unique_ptr<ControlsControlSignalSet> signalSet, double width, double height)
    : _controlArea{0, 0, width, height} {
    installSignals(std::move(signalSet));
    signals().addedToStage.addOnce(this, [this] {
        signals().initialize.dispatch();
        signals().creationComplete.dispatch();
    });
}

void Control::resize(Point size) {
    // An unchanged size causes neither layout nor signal, which also ends a chain of listeners
    // that set the same size again.
    if (size == Point{_controlArea.width, _controlArea.height}) return;
    _controlArea = {0, 0, size.x, size.y};
    layOut();
    signals().resize.dispatch();
}

void Control::place(DisplayObject* part, const Rectangle& area) {
    part->setPosition(area.topLeft());
    part->setSize(area.width, area.height);
}

}  // namespace platform
