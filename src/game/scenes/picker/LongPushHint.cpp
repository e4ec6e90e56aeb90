#include "game/scenes/picker/LongPushHint.h"

#include "game/ui/Ui.h"

namespace game {

namespace {

constexpr double HINT_AFTER_SECONDS = 1;
constexpr double HINT_SLIDE_SECONDS = 0.4;

double hintShownY() {
    return ScreenResolutionUtil::bottomY() - 64;
}

double hintHiddenY() {
    return ScreenResolutionUtil::bottomY() + 5;
}

}  // namespace

LongPushHint::LongPushHint(ScrollList* list, OJuggler* clock) : _list(list), _clock(clock) {
    $quad(176, 17, UiColors::BAND).alpha(0.85).pos(72, 2).addTo(this);  // It floats over the tiles' own texts.
    _hintText = $label("ボタン長押しでステータス表示", 320, 20, 11).center().middle().addTo(this);
    setTouchable(false);
    setVisible(false);
    setUpdateFunc(this, &LongPushHint::watch);
}

void LongPushHint::watch(double seconds) {
    const double position = _list->verticalScrollPosition();
    const bool isStill = std::abs(position - std::exchange(_lastScrollPosition, position)) < 0.1;
    _stopTime = isStill ? _stopTime + seconds : 0;
    if (_stopTime <= HINT_AFTER_SECONDS) return;
    show();
    setUpdateFunc(this, &LongPushHint::waitForScroll);
}

void LongPushHint::waitForScroll() {
    if (std::abs(_list->verticalScrollPosition() - _lastScrollPosition) < 1) return;
    _stopTime = 0;
    hide();
    setUpdateFunc(this, &LongPushHint::watch);
}

void LongPushHint::show() {
    $(this).y(hintHiddenY()).alpha(0).visible(true);
    _hintText->setColor(0xFFFFFF);
    _clock->otween(this, HINT_SLIDE_SECONDS, Easing::EASE_OUT).y(hintShownY()).alpha(1).play().then(this, [this] {
        _clock->otween(this, 0.8).y(hintShownY() + 2).pingPong().play();
        _clock->otween(_hintText, 0.8).color(UiColors::LIGHT_YELLOW).pingPong().play();
    });
}

void LongPushHint::hide() {
    _clock->removeTweens(this);
    _clock->removeTweens(_hintText);
    _clock->otween(this, HINT_SLIDE_SECONDS, Easing::EASE_OUT).y(hintHiddenY()).alpha(0).play().then(this, [this] {
        setVisible(false);
    });
}

}  // namespace game
