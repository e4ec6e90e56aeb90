/*
 * Turns touches into a pressed look, a tap signal and a long-press signal. The press state goes
 * through setPressed(), which also restarts the hold timer and redraws, while passTime() measures
 * the hold. Label changes widen or narrow the button until a caller sets a width.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Theme.h"
#include "platform/display/Color.h"
#include "platform/text/TextLayout.h"

namespace platform {

namespace {

constexpr double NARROWEST_BUTTON = 48;
constexpr double LONG_PRESS_SECONDS = 0.5;
// Each channel of 0x99 is 153 of 255, so a pressed face keeps 60 percent of its brightness.
constexpr std::uint32_t PRESSED_SHADE = 0x999999;

std::uint32_t faceColor(Button::Style style) {
    switch (style) {
        case Button::Style::NORMAL: return Theme::FACE;
        case Button::Style::BACK: return Theme::QUIET_FACE;
        case Button::Style::CALL_TO_ACTION: return Theme::ACCENT;
    }
}

}  // namespace

Button::Button(std::string label, Style style)
    : Control(std::make_unique<ButtonSignalSet>(), NARROWEST_BUTTON, Theme::CONTROL_HEIGHT),
      _face(addChild(Theme::current().makePlate(Theme::FACE))),
      _caption(addChild(Theme::current().makeLabel({}))),
      _style(style) {
    setLabel(std::move(label));
    signals().touch.add(this, &Button::onTouch);
    // A button taken off the stage during a press may never see the touch end, so the press is
    // dropped here.
    signals().removedFromStage.add(this, [this] { setPressed(false); });
}

const std::string& Button::label() const {
    return _caption->text();
}

void Button::setLabel(std::string label) {
    const double needed = std::ceil(TextLayout::measureWidth(label, _caption->format())) + 2 * Theme::PADDING;
    _caption->setText(std::move(label));
    // Calls the base version, as the button's own setWidth() would mark the width as given and end
    // the fitting. A label 30.2 wide needs 31 plus the padding on both sides.
    if (!_hasGivenWidth) Control::setWidth(std::max(NARROWEST_BUTTON, needed));
}

void Button::setStyle(Style style) {
    _style = style;
    layOut();
}

void Button::setWidth(double width) {
    _hasGivenWidth = true;
    Control::setWidth(width);
}

void Button::setSelected(bool selected) {
    if (std::exchange(_isSelected, selected) == selected) return;
    layOut();
    signals().change.dispatch();
}

void Button::layOut() {
    place(_face, area());
    place(_caption, area().inflated(-2, 0));
    _face->setColor(multiplyColors(faceColor(_style), _isPressed || _isSelected ? PRESSED_SHADE : 0xFFFFFF));
}

void Button::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::BEGAN) return setPressed(true);
    // A finger that trembles keeps the press. One that moves further falls through and releases
    // it, and coming back does not press again.
    if (touch.phase == TouchPhase::MOVED && touch.isNearStart()) return;
    // Has to be read before setPressed(false) clears the flag; the signal goes out last, when the
    // button is already released.
    const bool isTriggered = _isPressed && touch.isTap();
    setPressed(false);
    if (isTriggered) signals().triggered.dispatch();
}

void Button::setPressed(bool pressed) {
    _isPressed = pressed;
    _heldSeconds = 0;
    setPassesTime(pressed);
    layOut();
}

void Button::passTime(double seconds) {
    _heldSeconds += seconds;
    if (_heldSeconds < LONG_PRESS_SECONDS) return;
    // Ends the timing, so that one press gives at most one long press; the next setPressed(true)
    // starts again from zero.
    setPassesTime(false);
    signals().longPress.dispatch();
}

}  // namespace platform
