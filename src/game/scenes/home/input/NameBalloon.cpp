/*
 * Shows a name in a bubble and moves it sideways until it drifts out of range or is tapped. Both
 * ends go through leave(), so sigScreenOut follows a pop as well as a drift; a tap dispatches
 * sigPush before the bubble bursts.
 */
#include "game/scenes/home/input/NameBalloon.h"

#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

NameBalloonButton::NameBalloonButton(Image* nameImage) : textImage(nameImage) {
    const Point size{textImage->width() + 2 * MARGIN_X, textImage->height() + 2 * MARGIN_Y};
    $slice(Atlas_component_new::FukidashiBg0000(), size.x, size.y).addTo(upSprite());
    $(textImage).pos(MARGIN_X, MARGIN_Y).addTo(upSprite());
    addDownBehaviorSmall(0.1, 0.85);
}

NameBalloonActorSprite::NameBalloonActorSprite(std::string text, int index, double unitsPerSecond)
    : suggestion(std::move(text)), nameIndex(index), speed(unitsPerSecond) {
    _button = $(make<NameBalloonButton>(NameImageHolder::getImageByName(suggestion)))
                  .onPush(this, &NameBalloonActorSprite::pop)
                  .addTo(this);
    setUpdateFunc(this, &NameBalloonActorSprite::drift);
}

void NameBalloonActorSprite::drift(double dt) {
    setX(x() + speed * dt);
    // The left limit allows for the name's own width: a picture 60 wide leaves once x is below
    // -100.
    if (x() > 340 || x() < -_button->textImage->width() - 40) leave();
}

Future<> NameBalloonActorSprite::pop() {
    // Keeps a second tap from starting another pop during the 0.4 seconds of the burst.
    setTouchable(false);
    noWork();
    sigPush.dispatch(this, suggestion);
    co_await $o()->juggler()->otween(_button, 0.4, Easing::EASE_OUT).scale(2).alpha(0).play();
    leave();
}

void NameBalloonActorSprite::leave() {
    // Removal precedes the signal because NameBalloonManager places the successor by the scene's
    // child count.
    removeFromParent();
    sigScreenOut.dispatch(this);
}

}  // namespace game
