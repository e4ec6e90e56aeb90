/*
 * Shows an enemy on the battlefield, with its moves between places, its blinks, its vanishing and
 * its return. The default colour and alpha are kept apart from what is currently drawn, so that
 * effects have a look to go back to. Tap area, name, gauge and icons lie in other layers and move
 * only when moveUiAlong is called, whereas the shadow follows through the change signals.
 */
#include "game/scenes/battle/field/EnemySprite.h"

#include "game/model/enemy/Enemy.h"
#include "game/scenes/battle/field/Space.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"
#include "game/view/member/StateIconContainer.h"

namespace game {

// The end values are copied into the callback, since this position may be gone when the tween
// completes. Until then the default look is the old one, and a blink ending in mid-move returns to
// that.
OTween& EnemyPosition::createTween(double seconds) const {
    EnemySprite* sprite = enemySprite;
    return $o()
        ->juggler()
        ->otween(sprite, seconds)
        .pos(x, y)
        .alpha(alpha)
        .scaleXY(scaleX, scaleY)
        .animate(&EnemySprite::color, &BattlerSprite::setColor, color)
        .animate(&EnemySprite::floatingY, &EnemySprite::setFloatingY, floatingY)
        .onComplete(sprite, [sprite, endColor = color, endAlpha = alpha] {
            // Reads the sprite's x, so it has to wait until the move is over.
            sprite->moveUiAlong();
            sprite->setDefaultLook(endColor, endAlpha);
            sprite->applyDefaultLook();
        });
}

// Takes effect at once, but leaves the tap area, name, gauge and icons where they are.
void EnemyPosition::apply() const {
    $(enemySprite).pos(x, y).scaleX(scaleX).scaleY(scaleY);
    enemySprite->setFloatingY(floatingY);
    enemySprite->setDefaultLook(color, alpha);
    enemySprite->applyDefaultLook();
}

EnemySprite::EnemySprite(EnemyPtr shown, TexturePtr texture)
    : enemy(std::move(shown)),
      image($t(std::move(texture)).smoothing(TextureSmoothing::NONE).scale(SCALE).addTo(this)) {
    image->setX(enemy->info()->offsetX * SCALE);
    setFloatingY(enemy->info()->floatingY);
    // The pivot is the bottom centre of the picture without its offsets, so these shift the
    // picture against the foot point.
    adjustPivotAtBattleScene();
    setTouchable(false);
}

BattlerPtr EnemySprite::battler() const {
    return enemy;
}

// Moves the picture only. The sprite's y stays and no signal goes out, so the shadow keeps to the
// ground. An offsetY of -4 and a floatingY of 6 give -12 + 6 = -6.
void EnemySprite::setFloatingY(double floatingY) {
    _floatingY = floatingY;
    image->setY(enemy->info()->offsetY * SCALE + floatingY);
}

void EnemySprite::setDefaultLook(std::uint32_t color, double alpha) {
    _defaultColor = color;
    _defaultAlpha = alpha;
}

void EnemySprite::applyDefaultLook() {
    setColor(_defaultColor);
    setAlpha(_defaultAlpha);
}

void EnemySprite::blink(double seconds) {
    setVisible(false);
    startBlink(seconds, BLINK_INTERVAL, [this] { setVisible(!visible()); });
}

Future<> EnemySprite::erase() {
    // Switched off before the tweens, or the shadow would grow along to 1.1. It fades on its own
    // through sigErase.
    _announcesChanges = false;
    sigErase.dispatch();
    $o()->juggler()->otween(image, 0.15).color(0x6666FF).play();
    co_await $o()->juggler()->otween(this, 0.3).scale(1.1).alpha(0).play();
    setVisible(false);
}

// Undoes erase. Announcements stay off until the fade-in is over, so the shadow has to be shown
// directly. The enemy returns white and opaque at scale 1, whatever its default look.
Future<> EnemySprite::revive() {
    $(this).color(0xFFFFFF).scale(1).alpha(0).visible(true);
    if (guage) guage->GuageHp_->refresh(enemy->hp);
    shadow->show();
    co_await $o()->juggler()->otween(this, 0.6).alpha(1).play();
    _announcesChanges = true;
}

Future<> EnemySprite::touch() {
    // Put at index 0, behind the picture, so that it shows around the edges as it grows.
    const auto ripple = $t(image->texture()).smoothing(TextureSmoothing::NONE).pivotCenter().addToAt(this, 0);
    $(ripple).scale(SCALE).point(image->bounds().center()).color(0xFFFF66).alpha(0.8);
    co_await $o()->juggler()->otween(ripple, 0.4, Easing::EASE_OUT).scale(5).alpha(0).play();
    ripple->removeFromParent();
}

Future<> EnemySprite::speak(std::string text, double seconds) {
    const auto balloon = addBalloon(text, battlefield());
    co_await Futures::delayed(seconds);
    balloon->removeFromParent();
}

// Unlike speak, this leaves the balloon in its layer; taking it away is up to whoever receives it.
Future<Ref<Fukidashi>> EnemySprite::myoruneSpeak(std::string text, double seconds) {
    const auto balloon = addBalloon(text, battlefield());
    co_await Futures::delayed(seconds);
    balloon->startFloat();
    co_await balloon->removeBg();
    co_return balloon;
}

// Takes the default colour, not the drawn one, so a position made during a colour blink does not
// keep the blink's colour. The alpha is the one drawn now.
EnemyPosition EnemySprite::createPosition() {
    return {this, x(), y(), alpha(), scaleX(), scaleY(), _floatingY, _defaultColor};
}

// Occupies the sprite's one update function: a blink started before the line is crossed replaces
// the watch, and the future then stays open.
Future<> EnemySprite::watchOverFrontLine() {
    const Completer<> crossed;
    setUpdateFunc(this, [this, crossed] {
        if (y() >= Space::MONSTER_BOTTOM_Y) return;
        noWork();
        crossed.complete();
    });
    return crossed.future();
}

// An enemy from the back row may lack any of these. The tap area is centred on the picture,
// including its offset, the others on the foot point.
void EnemySprite::moveUiAlong() {
    if (touchQuad) touchQuad->setX(x() + image->x() - touchQuad->width() / 2);
    if (nameTextField) nameTextField->setX(x() - nameTextField->width() / 2);
    if (guage) guage->setX(x() - EnemyShortHpGuageContainer::WIDTH / 2);
    if (stateIconContainer) stateIconContainer->setX(x());
}

}  // namespace game
