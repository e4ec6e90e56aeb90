/*
 * Declares a two-state control that keeps its state in one flag and derives its look from it.
 */
#pragma once

#include "platform/controls/Control.h"

namespace platform {

class Scale9Image;
class TextField;

struct ToggleSwitchSignalSet : ControlsControlSignalSet {
    // Sent once the new state and look are in place, but not for the initial state.
    Member<> change{this};
};

/// An on and off switch that a tap turns over.
class ToggleSwitch : public Control {
public:
    explicit ToggleSwitch(bool selected = false);

    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

    ToggleSwitchSignalSet& signals() { return signalsAs<ToggleSwitchSignalSet>(); }

protected:
    void layOut() override;

private:
    Ref<Scale9Image> _track;
    Ref<Scale9Image> _thumb;
    Ref<TextField> _caption;
    bool _isSelected;
};

}  // namespace platform
