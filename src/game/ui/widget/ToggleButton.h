#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/button/SpriteButton.h"
#include "orvel/async/Future.h"
#include "platform/display/Image.h"

namespace game {

/// An on/off switch.
class ToggleButton : public SpriteButton {
public:
    explicit ToggleButton(bool value);

    bool value() const { return _value; }
    /// At once, and without a signal.
    void setValue(bool value);

    /// When the ball has slid over after a tap.
    Signal<bool> sigChangeValue;

private:
    Future<> toggle();

    Ref<Image> _activeBg;
    Ref<Image> _ball;
    bool _value = false;
    bool _isSliding = false;
};

}  // namespace game
