#pragma once

#include "platform/controls/Control.h"

namespace platform {

class Button;
class Scale9Image;
class TextField;

struct NumericStepperSignalSet : ControlsControlSignalSet {
    Member<> change{this};
};

/// A number between a minus and a plus button, which repeat while they are held.
class NumericStepper : public Control {
public:
    explicit NumericStepper(double minimum = 0, double maximum = 100, double step = 1, double value = 0);

    /// Kept within the minimum and the maximum.
    double value() const { return _value; }
    void setValue(double value);
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double step() const { return _step; }
    void setRange(double minimum, double maximum, double step = 1);

    NumericStepperSignalSet& signals() { return signalsAs<NumericStepperSignalSet>(); }

protected:
    void layOut() override;
    void passTime(double seconds) override;

private:
    Ref<Button> addStepButton(std::string label, int direction);

    Ref<Scale9Image> _well;
    Ref<TextField> _number;
    Ref<Button> _minus;
    Ref<Button> _plus;
    double _minimum;
    double _maximum;
    double _step;
    double _value;
    /// -1 or 1 while a button repeats.
    int _heldDirection = 0;
    double _secondsToRepeat = 0;
};

}  // namespace platform
