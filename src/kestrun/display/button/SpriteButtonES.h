#pragma once

#include "kestrun/display/button/ExSpriteButton.h"

namespace kestrun {

/// The standard button for a scrolling list: a finger that travels up or down is scrolling, not tapping.
class SpriteButtonES : public ExSpriteButton {
public:
    using ExSpriteButton::ExSpriteButton;

    /// Whether the finger has gone too far up or down for a tap.
    static bool isScrolling(const Touch& touch);

protected:
    void onTouch(const TouchEvent& event) override;
};

}  // namespace kestrun
