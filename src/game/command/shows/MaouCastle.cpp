/*
 * Makes the castle sink by moving its picture down while the mask over it shrinks. load has to
 * complete before collapse, because it creates both the picture and the mask that collapse
 * animates.
 */
#include "game/command/shows/MaouCastle.h"

#include "game/display/Kit.h"
#include "game/display/Shaker.h"
#include "game/view/ui/Pieces.h"

namespace game {
namespace {

// The ground's height within the sprite; the castle is out of sight once its top has come down to
// it.
constexpr double GROUND_LINE = 28;

}  // namespace

Future<> MaouCastle::load() {
    _assets->enqueue("img/maou_castle.png");
    co_await Futures::parallel(_assets->loadQueueAsync(), _smoke->load());
    _castle = $t(_assets->neededTexture("maou_castle")).smoothing(TextureSmoothing::NONE).addTo(this);
    _aboveGround = $quad(28.5, GROUND_LINE, 0xFF0000).addTo(this);
    setMask(_aboveGround);
}

Future<> MaouCastle::collapse() {
    constexpr double SINKING_SECONDS = 8;
    OJuggler* clock = $o()->juggler();
    Shaker::shakeOnce(this, SINKING_SECONDS, 1, true);
    // Added to the parent, as the castle's mask would cut off the smoke if it were a child.
    const auto smoke = $(_smoke->createExAnimClip()).pos(x() - 124, y() - 66).scale(1.25).untouchable().addTo(parent());
    smoke->setSmoothing(TextureSmoothing::NONE);
    smoke->play();
    // The mask's top edge moves down with the castle while its lower edge stays at 28. Halfway the
    // castle stands at 14, and the mask reaches from 14 to 28.
    clock->otween(_aboveGround, SINKING_SECONDS).y(GROUND_LINE).height(0).play();
    clock->otween(_castle, SINKING_SECONDS).y(GROUND_LINE).play();
    clock->otween(_castle, 1, Easing::EASE_IN).color(0x999999).pingPong().play();

    // Half a second longer than the sinking, so that the tweens are over before the castle is
    // removed.
    co_await clock->delay(SINKING_SECONDS + 0.5);
    removeFromParent(true);
}

void MaouCastle::dispose() {
    Sprite::dispose();
    _assets->dispose();
    _smoke->dispose();
}

}  // namespace game
