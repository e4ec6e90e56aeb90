/*
 * Turns presses on two buttons into steps of a number that is kept within a range. Taps, repeats
 * and outside calls all end in `setValue`, which clamps, redraws and reports a change. A long
 * press only notes a direction and switches on `passTime`, which does the repeating until neither
 * button is pressed.
 */
#include "platform/controls/NumericStepper.h"

#include "platform/controls/Button.h"
#include "platform/controls/Theme.h"
#include "platform/core/Numbers.h"

namespace platform {

namespace {

constexpr double STEPPER_WIDTH = 116;
constexpr double REPEAT_SECONDS = 0.08;

}  // namespace

NumericStepper::NumericStepper(double minimum, double maximum, double step, double value)
    : Control(std::make_unique<NumericStepperSignalSet>(), STEPPER_WIDTH, Theme::CONTROL_HEIGHT),
      _well(addChild(Theme::current().makePlate(Theme::WELL))),
      _number(addChild(Theme::current().makeLabel({}))),
      _minus(addStepButton("-", -1)),
      _plus(addStepButton("+", 1)),
      _value(value) {
    setRange(minimum, maximum, step);
}

Ref<Button> NumericStepper::addStepButton(std::string label, int direction) {
    auto button = addChild(make<Button>(std::move(label)));
    button->signals().triggered.add(this, [this, direction] {
        // The release that ends a repeat is no further step.
        if (_heldDirection == 0) setValue(_value + direction * _step);
    });
    button->signals().longPress.add(this, [this, direction] {
        _heldDirection = direction;
        _secondsToRepeat = 0;
        setPassesTime(true);
    });
    return button;
}

void NumericStepper::setValue(double value) {
    value = std::clamp(value, _minimum, _maximum);
    // A step at either end clamps back to the old value, so it neither redraws nor dispatches.
    if (std::exchange(_value, value) == value) return;
    layOut();
    signals().change.dispatch();
}

void NumericStepper::setRange(double minimum, double maximum, double step) {
    _minimum = minimum;
    // A maximum below the minimum is raised to it, since `std::clamp` needs ordered bounds: 5 and
    // 2 give 5 to 5.
    _maximum = std::max(minimum, maximum);
    _step = step;
    setValue(_value);
}

void NumericStepper::layOut() {
    const double side = area().height;
    place(_well, area());
    place(_minus, {0, 0, side, side});
    place(_number, area().inflated(-side, 0));
    place(_plus, {area().width - side, 0, side, side});
    _number->setText(numberToString(_value));
}

void NumericStepper::passTime(double seconds) {
    if (!_minus->isPressed() && !_plus->isPressed()) {
        _heldDirection = 0;
        return setPassesTime(false);
    }
    _secondsToRepeat -= seconds;
    if (_secondsToRepeat > 0) return;
    // Adding keeps the overshoot, so the average pace holds: with frames of 0.05 s the countdown
    // goes 0, -0.05 (step), 0.03, -0.02 (step), 0.06.
    _secondsToRepeat += REPEAT_SECONDS;
    setValue(_value + _heldDirection * _step);
}

}  // namespace platform
