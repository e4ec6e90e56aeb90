/*
 * Slides a line of text up from below the screen edge, then lets it bob and change colour until it
 * is hidden again. Both movements run on the juggler handed to the constructor, and the base class
 * decides when show and hide are called.
 */
#include "game/scenes/picker/LongPushHint.h"

#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double HINT_SLIDE_SECONDS = 0.4;
/// Shown, the hint is drawn a hair short of opaque.
constexpr double HINT_SHOWN_ALPHA = 0.99999;

double hintShownY() {
    return ScreenResolutionUtil::bottomY() - 64;
}

double hintHiddenY() {
    return ScreenResolutionUtil::bottomY() + 5;
}

}  // namespace

LongPushHint::LongPushHint(ScrollList* list, OJuggler* clock) : ScrollRestHint(list), _clock(clock) {
    _hintText = $label("ボタン長押しでステータス表示", 320, 20, 11).center().middle().addTo(this);
    setTouchable(false);
    setVisible(false);
}

void LongPushHint::show() {
    // Position, alpha and colour are all reset, since hide may have stopped the pulse halfway.
    $(this).y(hintHiddenY()).alpha(0).visible(true);
    _hintText->setColor(0xFFFFFF);
    _clock->otween(this, HINT_SLIDE_SECONDS, Easing::EASE_OUT)
        .y(hintShownY())
        .alpha(HINT_SHOWN_ALPHA)
        .play()
        .then(this, [this] {
            // Started after the slide has ended, as both tweens drive y.
            _clock->otween(this, 0.8).y(hintShownY() + 2).pingPong().play();
            _clock->otween(_hintText, 0.8).color(UiColors::LIGHT_YELLOW).pingPong().play();
        });
}

void LongPushHint::hide() {
    // The pulse has no end of its own and would pull y against the slide out, so both targets are
    // cleared first.
    _clock->removeTweens(this);
    _clock->removeTweens(_hintText);
    _clock->otween(this, HINT_SLIDE_SECONDS, Easing::EASE_OUT).y(hintHiddenY()).alpha(0).play().then(this, [this] {
        setVisible(false);
    });
}

}  // namespace game
