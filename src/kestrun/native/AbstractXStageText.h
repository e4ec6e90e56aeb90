#pragma once

#include <string>

#include "kestrun/display/SdSprite.h"
#include "kestrun/native/StageTextHelper.h"

namespace kestrun {

/// Stands in the display tree for a native text field. After coming onto the stage it creates the field over itself
/// when its scene next becomes active, and removes it when the scene is next left. What was typed goes with the field.
class AbstractXStageText : public SdSprite {
public:
    /// Creates the field anew where the overlay is now: after moving it, or placing it in a scene that is active.
    void refreshStageText();
    void removeStageText();
    /// Removes the field, and stops following the scene.
    void disposeStageText();
    void dispose() override;
    /// Null while there is no field.
    StageText* stageText() const { return _field; }

    /// What the field holds; without one, the text that it will be given.
    std::string text() const { return _field ? _field->text() : _text; }
    /// An input method's text shows in the field, not yet part of text().
    bool composing() const { return _field && _field->composing(); }
    void setText(std::string text);
    /// Decimal, or hexadecimal after "0x"; an empty text is 0, and anything else throws.
    double textAsNumber() const;
    int textAsInt() const { return toInt32(textAsNumber()); }

    int fontSize() const { return _style.fontSize; }
    void setFontSize(int size);
    std::uint32_t color() const { return _style.color; }
    void setColor(std::uint32_t color);
    bool bold() const { return _style.bold; }
    void setBold(bool bold);
    HAlign align() const { return _style.align; }
    void setAlign(HAlign align);
    bool multiline() const { return _style.multiline; }
    /// Takes effect when the field is next created.
    void setMultiline(bool multiline) { _style.multiline = multiline; }
    /// Of the native field only: whatever the overlay draws itself stays.
    bool visible() const { return _style.visible; }
    void setVisible(bool visible) override;

    Signal<> sigChangeText;
    /// Typing or a paste held characters that the field drops (StageText::sigRefuse).
    Signal<> sigRefuseText;
    /// What the field shows has changed, by the text or by a composition.
    Signal<> sigChangeShown;
    Signal<> sigKeybordActivating;
    Signal<> sigKeybordActive;
    Signal<> sigKeybordDeactive;

protected:
    AbstractXStageText(std::string text, int fontSize, int width, int height, bool editable);

    /// How far the field lies inside the overlay on each side.
    virtual double paddingWidth() const = 0;
    virtual double paddingHeight() const = 0;

private:
    void followScene();
    void createStageText();

    std::string _text;
    StageTextStyle _style;
    Rectangle _box;
    Ref<StageText> _field;
};

}  // namespace kestrun
