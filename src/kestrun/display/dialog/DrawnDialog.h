#pragma once

#include "kestrun/display/dialog/DrawnWindow.h"

namespace kestrun {

/// Opens its window when it comes onto the stage, and leaves when that has closed. A modal one takes every touch.
class DrawnDialog : public SdSprite {
public:
    DrawnDialog(DrawnWindow* window, bool isModal);

    double dialogWidth() const { return _window->winWidth; }
    double dialogHeight() const { return _window->winHeight; }
    Signal<DrawnWindow*>& sigCompleteOpen() { return _window->sigCompleteOpen; }
    Signal<DrawnWindow*>& sigCompleteClose() { return _window->sigCompleteClose; }

private:
    void open();

    Ref<DrawnWindow> _window;
    bool _isModal;
};

}  // namespace kestrun
