/*
 * Draws a switch from two stacked backgrounds and a ball, where the alpha of the upper background
 * and the ball's x show the state. A tap slides both and then reports the new value, while
 * setValue jumps there directly.
 */
#include "game/ui/widget/ToggleButton.h"

#include "game/ui/Ui.h"

namespace game {

namespace {

double ballX(bool isOn) {
    return isOn ? 26 : 0.5;
}

}  // namespace

ToggleButton::ToggleButton(bool value) {
    $t(Atlas_component_new::toggle_bg_deactive0000()).addTo(upSprite());
    _activeBg = $t(Atlas_component_new::toggle_bg_active0000()).pos(-1, -1).addTo(upSprite());
    _ball = $t(Atlas_component_new::toggle_ball_active0000()).y(0.5).addTo(upSprite());
    setValue(value);
    sigPush.add(this, &ToggleButton::toggle);
}

void ToggleButton::setValue(bool value) {
    _value = value;
    _ball->setX(ballX(value));
    _activeBg->setAlpha(value ? 1 : 0);
}

Future<> ToggleButton::toggle() {
    // A tap during a slide is dropped, so two slides never run against each other.
    if (std::exchange(_isSliding, true)) co_return;
    const bool goal = !_value;
    co_await Futures::parallel($o()->juggler()->otween(_ball, 0.15).x(ballX(goal)).play(),
                               $o()->juggler()->otween(_activeBg, 0.2).alpha(goal ? 1 : 0).play());
    _isSliding = false;
    // value() gives the old state until the longer tween ends, after 0.2 seconds.
    _value = goal;
    sigChangeValue.dispatch(_value);
}

}  // namespace game
