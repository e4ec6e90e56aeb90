#pragma once

#include <functional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/native/TextEditor.h"
#include "platform/text/TextFormat.h"

namespace platform {

class Quad;
class TextField;

/// A native text field, with caret, selection and composition in place. It has no background of its own.
/// Its place and its font size are given in pixels of the screen.
class StageText : public Sprite {
public:
    explicit StageText(bool multiline = false);

    /// Shows it on the native stage, which keeps it until dispose().
    void attach();
    void dispose() override;

    std::string text() const { return _editor.text(); }
    /// An input method is composing: its text shows in the field, but is not yet part of text().
    bool composing() const { return !_editor.composition().isEmpty(); }
    /// Sends no sigChange.
    void setText(const std::string& text);
    bool multiline() const { return _editor.isMultiline(); }
    bool editable() const { return _editable; }
    void setEditable(bool editable);
    void setVisible(bool visible) override;

    const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& pixels);
    double fontSize() const { return _fontSize; }
    void setFontSize(double pixels);
    std::uint32_t color() const;
    void setColor(std::uint32_t color);
    bool bold() const;
    void setBold(bool bold);
    /// Left at first.
    HAlign textAlign() const;
    void setTextAlign(HAlign align);

    bool hasFocus() const { return _hasFocus; }
    /// Taking the focus stands for the soft keyboard coming up.
    void assignFocus();
    /// Keeps what was being composed.
    void releaseFocus();

    // The keyboard. Each of these takes the focus.
    void type(const std::string& text);
    /// Selects all, and types.
    void typeOver(const std::string& text);
    void compose(const std::string& text, std::size_t caret);
    void press(EditKey key, bool shift = false);
    const TextEditor& editor() const { return _editor; }
    /// In the stage's units.
    Rectangle caretBounds() const;

    DisplayObject* hitTest(Point local) override;

    /// The player has changed the text.
    Signal<> sigChange;
    /// What the field shows has changed: the text, or an input method's composition.
    Signal<> sigShownChange;
    /// What was typed or pasted held characters that the field does not keep: ones that show nothing, or that no
    /// typeface draws (TextEditor::refusals).
    Signal<> sigRefuse;
    /// The enter key ends the editing of a single line.
    Signal<> sigEnter;
    Signal<> sigSoftKeyboardActivating;
    Signal<> sigSoftKeyboardActivate;
    Signal<> sigSoftKeyboardDeactivate;

protected:
    void passTime(double seconds) override;

private:
    void onTouch(const TouchEvent& event);
    void edit(const std::function<void()>& change);
    void refresh();
    void placeLine();
    void mark(TextEditor::Span span, double top, double height, std::uint32_t color);
    /// For each position of the caret in the shown text, the top left of an em square there.
    void locateStops();
    std::size_t stopNearest(Point point) const;

    TextEditor _editor;
    Rectangle _viewPort;
    Rectangle _box;
    double _fontSize = 12;
    bool _editable = true;
    bool _hasFocus = false;
    double _secondsSinceEdit = 0;
    std::vector<Point> _stops;
    /// Scrolls, to keep the caret in the box.
    Ref<Sprite> _content;
    Ref<Sprite> _marks;
    Ref<TextField> _field;
    Ref<Quad> _caret;
};

}  // namespace platform
