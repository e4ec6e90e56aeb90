/*
 * Holds the blinking, speech balloons and change signals shared by the figures on both sides. A
 * blink runs as the sprite's update function until its time is up, then endBlink restores the
 * normal look. The setters change the sprite first and then dispatch the new value, which is how a
 * shadow in another container keeps up with its sprite.
 */
#include "game/scenes/battle/field/BattlerSprite.h"

#include "game/scenes/battle/BattleLayout.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"
#include "platform/core/Unicode.h"

namespace game {

int BattlerSprite::globalY() const {
    return toInt32(y() + BattleLayout::fieldOriginY());
}

void BattlerSprite::colorBlink(double seconds, std::uint32_t blinkColor) {
    startBlink(seconds, COLOR_BLINK_INTERVAL,
               [this, blinkColor] { setColor(color() == _defaultColor ? blinkColor : _defaultColor); });
}

// Both times count down in the callback's own copies. The end is checked first, so no toggle falls
// on the last frame, and a frame longer than the interval still toggles just once.
void BattlerSprite::startBlink(double seconds, double interval, std::function<void()> toggle) {
    setUpdateFunc(this, [=, this, untilToggle = interval](double dt) mutable {
        if ((seconds -= dt) <= 0) return endBlink();
        if ((untilToggle -= dt) > 0) return;
        untilToggle = interval;
        toggle();
    });
}

// Restores visibility as well as colour, because a blink may toggle either.
void BattlerSprite::endBlink() {
    setVisible(true);
    setColor(_defaultColor);
    noWork();
}

Ref<Fukidashi> BattlerSprite::addBalloon(const std::string& text, DisplayObjectContainer* layer, double shiftX) {
    constexpr double HEIGHT = 30;
    constexpr double GAP = 15;
    // 16 for each UTF-16 unit, but at least 80: five units or fewer give 80, seven give 112.
    const double width = std::max(80, 16 * static_cast<int>(utf16Length(text)));
    const Rectangle head = picture()->bounds();
    const Point corner =
        localToGlobal({std::trunc(head.center().x - width / 2 + shiftX), std::trunc(head.y - HEIGHT - GAP)});

    // Positive past the right edge, negative past the left. In a viewport 320 wide, a balloon of
    // 112 at x 260 overhangs by 52: it moves 52 left, and its tail 52 right to stay over the
    // speaker. At x -20 both move 20 the other way.
    const double pastRight = corner.x + width - ScreenResolutionUtil::VIEWPORT_WIDTH;
    const double overhang = pastRight > 0 ? pastRight : std::min(corner.x, 0.0);
    const auto balloon = $(make<Fukidashi>(width, HEIGHT, text)).point(layer->globalToLocal(corner)).addTo(layer);
    balloon->setX(balloon->x() - overhang);
    balloon->tail->setX(balloon->tail->x() + overhang);
    return balloon;
}

// Silent while _announcesChanges is off, so that a sprite can change without its followers.
void BattlerSprite::announce(Signal<double>& signal, double value) const {
    if (_announcesChanges) signal.dispatch(value);
}

void BattlerSprite::setX(double x) {
    ActorSprite::setX(x);
    announce(sigChangeX, x);
}

void BattlerSprite::setY(double y) {
    ActorSprite::setY(y);
    announce(sigChangeY, y);
}

void BattlerSprite::setScaleX(double scale) {
    ActorSprite::setScaleX(scale);
    announce(sigChangeScaleX, scale);
}

void BattlerSprite::setScaleY(double scale) {
    ActorSprite::setScaleY(scale);
    announce(sigChangeScaleY, scale);
}

void BattlerSprite::setAlpha(double alpha) {
    ActorSprite::setAlpha(alpha);
    announce(sigChangeAlpha, alpha);
}

}  // namespace game
