#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "orvel/core/ActorSprite.h"

namespace game {

/// A part of the message window.
class UiComponent : public ActorSprite {
public:
    explicit UiComponent(bool isActive = true) : _isActive(isActive) { setTouchable(isActive); }

    /// Completes on the next tap anywhere on the screen, which reaches nothing else.
    static Future<> waitForTouch();

    bool isActive() const { return _isActive; }
    /// Switches the touches of the component, and of the components and buttons inside it.
    void setIsActive(bool isActive);

    // Its nominal size, for layout.
    virtual int uiWidth() const { return 0; }
    virtual int uiHeight() const { return 0; }

protected:
    virtual void onActive() {}
    virtual void onDeactive() {}

private:
    bool _isActive;
};

}  // namespace game
