/*
 * Runs one fixed sequence once the sprite reaches the stage: the text rises by 4 and falls back,
 * waits, and then the whole sprite fades. With a life of 2 that takes 0.3 + 0.3 + 2 + 0.2 = 2.8
 * seconds. sigRemoved comes last, when the sprite has already left its parent.
 */
#include "game/ui/notice/JumpTextField.h"

#include "game/display/Kit.h"

namespace game {

JumpTextField::JumpTextField(const std::string& text, int fontSize, std::uint32_t color, double life, double width,
                             double height)
    : life(life) {
    _field = $label(text, width, height, fontSize).color(color).addTo(this);
    signals().addedToStage.addOnce(this, &JumpTextField::jump);
}

Future<> JumpTextField::jump() {
    OJuggler* clock = $o()->juggler();
    co_await clock->otween(_field, 0.3, Easing::EASE_OUT).y(-4).play();
    co_await clock->otween(_field, 0.3, Easing::EASE_IN).y(0).play();
    co_await clock->delay(life);
    co_await clock->otween(this, 0.2).alpha(0).play();
    removeFromParent();
    sigRemoved.dispatch();
}

}  // namespace game
