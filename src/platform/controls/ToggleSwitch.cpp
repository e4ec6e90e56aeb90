/*
 * Draws a switch whose thumb and caption trade sides. Taps and callers both go through
 * `setSelected`, which stores the state, lays out again and then reports the change.
 */
#include "platform/controls/ToggleSwitch.h"

#include "platform/controls/Theme.h"

namespace platform {

namespace {

constexpr double SWITCH_WIDTH = 60;
constexpr double THUMB_INSET = 3;

}  // namespace

ToggleSwitch::ToggleSwitch(bool selected)
    : Control(std::make_unique<ToggleSwitchSignalSet>(), SWITCH_WIDTH, Theme::CONTROL_HEIGHT),
      _track(addChild(Theme::current().makePlate(Theme::WELL))),
      _thumb(addChild(Theme::current().makePlate(Theme::THUMB))),
      _caption(addChild(Theme::current().makeLabel({}))),
      _isSelected(selected) {
    signals().touch.add(this, [this](const TouchEvent& event) {
        if (event.touch.isTap()) setSelected(!_isSelected);
    });
}

void ToggleSwitch::setSelected(bool selected) {
    // Setting the present state again does nothing, so listeners may call this without a loop.
    if (std::exchange(_isSelected, selected) == selected) return;
    layOut();
    signals().change.dispatch();
}

void ToggleSwitch::layOut() {
    const double side = area().height;
    // At 60 by 28 the thumb's square takes 28 and `rest` is 32: when on, the thumb's square starts
    // at 32 and the caption fills 0 to 32; when off, the caption starts at 28.
    const double rest = area().width - side;
    place(_track, area());
    place(_thumb, Rectangle{_isSelected ? rest : 0, 0, side, side}.inflated(-THUMB_INSET, -THUMB_INSET));
    place(_caption, {_isSelected ? 0 : side, 0, rest, side});
    _track->setColor(_isSelected ? Theme::ACCENT : Theme::WELL);
    _caption->setText(_isSelected ? "ON" : "OFF");
}

}  // namespace platform
