#pragma once

#include "orvel/display/button/PaddedButton.h"

namespace orvel {

/// The framework's silent texture button, as the house banner uses it. Screens use the kit's ImageButton.
class CustomButton : public PaddedButton {
public:
    using PaddedButton::PaddedButton;

    Signal<CustomButton*> sigTouch;

protected:
    void setUp() override {
        sigTriggered.add(this, [this] { sigTouch.dispatch(this); });
    }
};

}  // namespace orvel
