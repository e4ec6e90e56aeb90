#pragma once

#include "platform/controls/Control.h"

namespace platform {

class Scale9Image;
class StageText;
class TextField;

struct TextInputSignalSet : ControlsControlSignalSet {
    /// The text changed.
    Member<> change{this};
    Member<> enter{this};
    Member<> focusIn{this};
    Member<> focusOut{this};
    Member<> softKeyboardActivate{this};
    Member<> softKeyboardDeactivate{this};
};

/// One line of text that a tap lets the player edit, in a native field that lies over it meanwhile.
class TextInput : public Control {
public:
    explicit TextInput(std::string text = {});
    ~TextInput() override;

    const std::string& text() const;
    void setText(const std::string& text);

    bool hasFocus() const { return static_cast<bool>(_editor); }
    /// Only on the stage.
    void setFocus();
    void clearFocus();

    TextInputSignalSet& signals() { return signalsAs<TextInputSignalSet>(); }

protected:
    void layOut() override;
    void passTime(double seconds) override;

private:
    void takeText(const std::string& text);
    void placeEditor();

    Ref<Scale9Image> _well;
    Ref<TextField> _label;
    Ref<StageText> _editor;
};

}  // namespace platform
