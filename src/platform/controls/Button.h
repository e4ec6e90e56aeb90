#pragma once

#include "platform/controls/Control.h"

namespace platform {

class Scale9Image;
class TextField;

struct ButtonSignalSet : ControlsControlSignalSet {
    /// The selection changed.
    Member<> change{this};
    Member<> longPress{this};
    Member<> triggered{this};
};

/// A labelled button in the theme's look. It is as wide as its label needs until it is given a width.
class Button : public Control {
public:
    enum class Style { NORMAL, BACK, CALL_TO_ACTION };

    explicit Button(std::string label = {}, Style style = Style::NORMAL);

    const std::string& label() const;
    void setLabel(std::string label);
    void setStyle(Style style);
    void setWidth(double width) override;
    bool isPressed() const { return _isPressed; }
    /// A selected button looks pressed.
    bool isSelected() const { return _isSelected; }
    void setSelected(bool selected);

    ButtonSignalSet& signals() { return signalsAs<ButtonSignalSet>(); }

protected:
    void layOut() override;
    void passTime(double seconds) override;

private:
    void onTouch(const TouchEvent& event);
    void setPressed(bool pressed);

    Ref<Scale9Image> _face;
    Ref<TextField> _caption;
    Style _style;
    bool _hasGivenWidth = false;
    bool _isSelected = false;
    bool _isPressed = false;
    double _heldSeconds = 0;
};

}  // namespace platform
