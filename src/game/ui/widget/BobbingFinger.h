#pragma once

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"

namespace game {

/// The tutorials' pointer. It points up, with its tip at x 12, and takes no touches.
class BobbingFinger : public Image {
public:
    static constexpr double UP = -8;
    static constexpr double DOWN = 8;

    BobbingFinger(double x, double y, double travel = UP) : Image(Atlas_component_new::finger0000()), _travel(travel) {
        setTouchable(false);
        pointFrom(x, y);
    }

    /// Starts bobbing anew, at another place. Any other tween of the finger ends.
    void pointFrom(double x, double y) {
        $o()->juggler()->removeTweens(this);
        setPosition(x, y);
        $o()->juggler()->otween(this, 0.35, Easing::EASE_IN_OUT).y(y + _travel).pingPong().play();
    }

private:
    double _travel;
};

}  // namespace game
