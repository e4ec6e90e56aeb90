#pragma once

#include <any>
#include <functional>

#include "kestrun/Prelude.h"
#include "platform/display/Sprite.h"

namespace kestrun {

class TransparentTouchQuad;

/// A sprite with an active and an inactive look. Its tap area is measured when it first comes onto the stage.
class TabButton : public Sprite {
public:
    TabButton();

    /// Neither sends a signal, nor does anything in the state that it leads to.
    void activate();
    void deactivate();

    bool isActive = false;
    /// A free slot for the tab's user.
    std::any data;
    /// Replace the default looks, in which the active tab is darkened.
    std::function<void()> renderFunctionWhenActivate;
    std::function<void()> renderFunctionWhenDeactivate;
    /// The tab is active by now, and takes no further tap until it is deactivated.
    Signal<TabButton*> sigTap;

protected:
    virtual void renderAtActive();
    virtual void renderAtDeactive();

private:
    void makeTouchQuad();
    void onTap();

    Ref<TransparentTouchQuad> _touchQuad;
};

}  // namespace kestrun
