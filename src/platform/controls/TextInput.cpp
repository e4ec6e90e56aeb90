/*
 * Shows text in a label and replaces it with a native editor while the input has focus. The editor
 * exists exactly as long as the focus does, so `_editor` is also the focus flag. Text from the
 * editor and from callers meets in `takeText`, and `passTime` keeps the editor over the label as
 * things move.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/Theme.h"
#include "platform/display/Stage.h"
#include "platform/native/StageText.h"

namespace platform {

namespace {

constexpr double INPUT_WIDTH = 150;
constexpr double INPUT_MARGIN = 6;

}  // namespace

TextInput::TextInput(std::string text)
    : Control(std::make_unique<TextInputSignalSet>(), INPUT_WIDTH, Theme::CONTROL_HEIGHT),
      _well(addChild(Theme::current().makePlate(Theme::WELL))),
      _label(addChild(Theme::current().makeLabel(std::move(text), HAlign::LEFT))) {
    signals().touch.add(this, [this](const TouchEvent& event) {
        if (event.touch.isTap()) setFocus();
    });
    signals().removedFromStage.add(this, &TextInput::clearFocus);
}

// Defined here, where `StageText` is a complete type; the header only declares it.
TextInput::~TextInput() = default;

const std::string& TextInput::text() const {
    return _label->text();
}

void TextInput::setText(const std::string& text) {
    if (_editor) _editor->setText(text);
    takeText(text);
}

void TextInput::takeText(const std::string& text) {
    // Also keeps `change` from being sent twice if the editor reports a text that `setText` is
    // passing on.
    if (text == this->text()) return;
    _label->setText(text);
    signals().change.dispatch();
}

void TextInput::setFocus() {
    if (_editor || !isOnStage()) return;
    _editor = make<StageText>();
    _editor->setColor(Theme::TEXT);
    _editor->setText(text());
    placeEditor();
    _editor->attach();
    _editor->assignFocus();
    // Connected after the initial text is set, so that filling the editor is not taken for typing.
    _editor->sigChange.add(this, [this] { takeText(_editor->text()); });
    _editor->sigEnter.add(this, [this] { signals().enter.dispatch(); });
    _editor->sigSoftKeyboardDeactivate.add(this, &TextInput::clearFocus);
    _label->setVisible(false);
    setPassesTime(true);
    signals().focusIn.dispatch();
    signals().softKeyboardActivate.dispatch();
}

void TextInput::clearFocus() {
    // Releasing the focus commits what was being composed, and then comes back here.
    if (_editor) _editor->releaseFocus();
    // The nested call may have closed the editor and sent the signals already.
    if (!_editor) return;
    // The member is emptied first, so `hasFocus` is false for the listeners and they may set the
    // focus again.
    std::exchange(_editor, nullptr)->dispose();
    _label->setVisible(true);
    setPassesTime(false);
    signals().softKeyboardDeactivate.dispatch();
    signals().focusOut.dispatch();
}

void TextInput::layOut() {
    place(_well, area());
    place(_label, area().inflated(-INPUT_MARGIN, 0));
}

void TextInput::passTime(double) {
    placeEditor();
}

void TextInput::placeEditor() {
    // Needs a stage, which holds because focus starts only there and is cleared on removal.
    const Matrix toScreen = _label->getTransformationMatrix(nullptr).then(stage()->screenMatrix());
    const Rectangle pixels = _label->boundsUnder(toScreen);
    if (pixels == _editor->viewPort()) return;
    _editor->setViewPort(pixels);
    // The native field knows nothing of the stage's scaling: at a uniform scale of 2 the size 12
    // becomes 24.
    _editor->setFontSize(Theme::FONT_SIZE * toScreen.meanScale());
}

}  // namespace platform
