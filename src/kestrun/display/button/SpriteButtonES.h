#pragma once

#include "kestrun/display/button/ExSpriteButton.h"

namespace kestrun {

/// The standard button for a scrolling list: a finger that travels up or down is scrolling, not tapping.
class SpriteButtonES : public ExSpriteButton {
public:
    using ExSpriteButton::ExSpriteButton;

protected:
    void onTouch(const TouchEvent& event) override;
};

}  // namespace kestrun
