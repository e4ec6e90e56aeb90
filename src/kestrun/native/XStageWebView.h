#pragma once

#include <string>

#include "kestrun/Prelude.h"
#include "platform/native/StageWebView.h"

namespace kestrun {

/// A native web view that shows from its construction until `remove`, with a busy icon while a page loads.
class XStageWebView : public StageWebView {
public:
    /// In pixels of the screen.
    explicit XStageWebView(const Rectangle& viewPort);

    /// The icon goes onto the stage at that position.
    void setConnectioningIcon(DisplayObject* icon, double x, double y);
    void showConnectioningIcon();
    void hideConnectioningIcon();

    /// Shows the icon, which `loadString` does not.
    void loadURL(const std::string& url);
    void remove();

    Signal<>& sigForcusIn = sigFocusIn;
    Signal<>& sigForcusOut = sigFocusOut;

private:
    Ref<DisplayObject> _icon;
};

}  // namespace kestrun
