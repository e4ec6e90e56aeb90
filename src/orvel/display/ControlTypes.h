#pragma once

#include "orvel/Prelude.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListView.h"
#include "platform/controls/NumericStepper.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"

namespace orvel {

// The platform's controls have their signal sets already.
using FButton = Button;
using FToggleSwitch = ToggleSwitch;
using FNumericStepper = NumericStepper;
using FTextInput = TextInput;
using FGroupedList = GroupedList;

}  // namespace orvel
