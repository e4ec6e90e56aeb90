/*
 * Draws an editable text and turns touches and keys into edits of a TextEditor. Typing, composing,
 * moving the caret and committing go through edit(), which takes the focus, runs the change, calls
 * refresh() and then sends signals for whatever differs. refresh() rebuilds the picture from the
 * editor in a fixed order: the text, the caret stops in _stops, the marks and caret placed by
 * those stops, and last the scroll offset. setText() goes round edit(), so it neither takes the
 * focus nor sends signals.
 */
#include "platform/native/StageText.h"

#include <algorithm>

#include "platform/core/Unicode.h"
#include "platform/display/Quad.h"
#include "platform/native/NativeStage.h"
#include "platform/native/views/SystemLook.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

constexpr double CARET_WIDTH = 1;
constexpr double CARET_BLINK_SECONDS = 0.5;
// In ems, from the top of a character's square.
constexpr double CARET_TOP = -0.1;
constexpr double CARET_HEIGHT = 1.2;
constexpr double UNDERLINE_TOP = 1.04;
constexpr double UNDERLINE_HEIGHT = 0.08;

double alignedShare(HAlign align) {
    return align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? 0.5 : 1;
}

}  // namespace

StageText::StageText(bool multiline) : _editor(multiline) {
    _content = addChild(make<Sprite>());
    _marks = _content->addChild(make<Sprite>());
    _field = _content->addChild(SystemLook::paragraph("", 0, _fontSize, 0x000000));
    // locateStops() steps past a line end by the font's line height alone, so added leading would
    // put the caret off the drawn lines.
    _field->setLeading(0);
    if (!multiline) _field->setAutoSize(TextFieldAutoSize::BOTH_DIRECTIONS);
    _caret = _content->addChild(make<Quad>(CARET_WIDTH, 1, SystemLook::ACCENT));
    signals().touch.add(this, &StageText::onTouch);
    setPassesTime(true);
    refresh();
}

void StageText::attach() {
    NativeStage::current().views().addChild(this);
}

void StageText::dispose() {
    // Cleared directly rather than through releaseFocus(), so no change or keyboard signal goes
    // out during disposal.
    _hasFocus = false;
    removeFromParent();
    Sprite::dispose();
}

void StageText::setText(const std::string& text) {
    _editor.setText(text);
    refresh();
}

void StageText::setEditable(bool editable) {
    _editable = editable;
    if (!editable) releaseFocus();
}

void StageText::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (!visible) releaseFocus();
}

void StageText::setViewPort(const Rectangle& pixels) {
    _viewPort = pixels;
    const Rectangle area = NativeStage::fromScreen(pixels);
    _box = {0, 0, area.width, area.height};
    setPosition(area.topLeft());
    setClipRect(_box);
    _field->setWidth(area.width);
    refresh();
}

void StageText::setFontSize(double pixels) {
    _fontSize = pixels;
    _field->setFontSize(NativeStage::fromScreen({0, 0, pixels, pixels}).width);
    refresh();
}

std::uint32_t StageText::color() const {
    return _field->color();
}

void StageText::setColor(std::uint32_t color) {
    _field->setColor(color);
}

bool StageText::bold() const {
    return _field->bold();
}

void StageText::setBold(bool bold) {
    _field->setBold(bold);
    refresh();
}

HAlign StageText::textAlign() const {
    return _field->hAlign();
}

void StageText::setTextAlign(HAlign align) {
    _field->setHAlign(align);
    refresh();
}

void StageText::assignFocus() {
    if (_hasFocus || !_editable) return;
    // The other field sends its own signals and gives up the focus before this one takes it, so
    // the two do not hold it at once.
    if (StageText* other = NativeStage::current().keyboardTarget()) other->releaseFocus();
    sigSoftKeyboardActivating.dispatch();
    _hasFocus = true;
    refresh();
    sigSoftKeyboardActivate.dispatch();
}

void StageText::releaseFocus() {
    if (!_hasFocus) return;
    // Must run while _hasFocus is still true: edit() calls assignFocus(), which would otherwise
    // take the focus anew and announce the keyboard again.
    edit([this] { _editor.commitComposition(); });
    _hasFocus = false;
    refresh();
    sigSoftKeyboardDeactivate.dispatch();
}

void StageText::type(const std::string& text) {
    edit([&] { _editor.insert(text); });
}

void StageText::typeOver(const std::string& text) {
    press(EditKey::SELECT_ALL);
    type(text);
}

void StageText::compose(const std::string& text, std::size_t caret) {
    // An empty text alone must not pull the focus here, as edit() would.
    if (_hasFocus || !text.empty()) edit([&] { _editor.compose(text, caret); });
}

void StageText::press(EditKey key, bool shift) {
    if (key == EditKey::ENTER && !multiline()) {
        releaseFocus();
        return sigEnter.dispatch();
    }
    edit([&] { _editor.press(key, shift); });
}

Rectangle StageText::caretBounds() const {
    return _caret->globalBounds();
}

DisplayObject* StageText::hitTest(Point local) {
    return _editable && admitsTouchAt(local) ? this : nullptr;
}

void StageText::passTime(double seconds) {
    _secondsSinceEdit += seconds;
    // Lit for the first half of each second: at 0.7 s it is hidden, at 1.2 s back. refresh()
    // resets the count, so the caret stays lit while typing goes on.
    _caret->setVisible(_hasFocus && std::fmod(_secondsSinceEdit, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS);
}

void StageText::onTouch(const TouchEvent& event) {
    if (event.touch.phase == TouchPhase::ENDED) return;
    const std::size_t stop = stopNearest(event.touch.getLocation(*_content));
    edit([&] { _editor.moveCaret(stop, event.touch.phase == TouchPhase::MOVED); });
}

void StageText::edit(const std::function<void()>& change) {
    if (!_editable) return;
    assignFocus();
    // Committing a composition can change text() and leave the shown text as it was, while
    // composing can do the reverse; hence the two are compared separately.
    const std::string before = text();
    const std::u32string shownBefore = _editor.shownText();
    const int refusalsBefore = _editor.refusals();
    change();
    refresh();
    if (text() != before) sigChange.dispatch();
    if (_editor.shownText() != shownBefore) sigShownChange.dispatch();
    if (_editor.refusals() != refusalsBefore) sigRefuse.dispatch();
}

void StageText::refresh() {
    _field->setText(toUtf8(_editor.shownText()));
    locateStops();
    const double em = _field->fontSize();
    _marks->removeChildren();
    if (_hasFocus) mark(_editor.selection(), CARET_TOP * em, CARET_HEIGHT * em, SystemLook::SELECTION);
    mark(_editor.composition(), UNDERLINE_TOP * em, UNDERLINE_HEIGHT * em, color());
    _caret->setPosition(_stops[_editor.caret()] + Point{0, CARET_TOP * em});
    _caret->setHeight(CARET_HEIGHT * em);
    _caret->setVisible(_hasFocus);
    _secondsSinceEdit = 0;
    placeLine();
}

void StageText::placeLine() {
    const Rectangle caret = _caret->bounds();
    // With the focus, a caret whose bottom is at 130 in a box 100 high moves the content to -30;
    // one that fits leaves it at 0.
    if (multiline()) return _content->setY(_hasFocus ? std::min(_box.height - caret.bottom(), 0.0) : 0);

    const double spare = _box.width - _stops.back().x - CARET_WIDTH;
    // Keeps the present offset while the caret shows, and otherwise scrolls just far enough. In a
    // box 100 wide with text ending at 149, spare is -50: a caret at the end moves the content
    // from 0 to -50, where it stays until the caret's left edge falls below 50.
    const double keepingCaret = std::min(std::max(_content->x(), -caret.left()), _box.width - caret.right());
    const double x = spare >= 0 ? spare * alignedShare(textAlign()) : std::clamp(keepingCaret, spare, 0.0);
    _content->setPosition(x, (_box.height - caret.height) / 2 - caret.y);
}

void StageText::mark(TextEditor::Span span, double top, double height, std::uint32_t color) {
    for (std::size_t i = span.begin; i < span.end; ++i) {
        // The next stop lies on another line, so the distance to it says nothing of this
        // character's width. One em stands in for it, which also makes a selected line end
        // visible.
        const bool endsLine = _stops[i + 1].y != _stops[i].y;
        const double width = endsLine ? _field->fontSize() : std::abs(_stops[i + 1].x - _stops[i].x);
        const double left = endsLine ? _stops[i].x : std::min(_stops[i].x, _stops[i + 1].x);
        _marks->addChild(make<Quad>(width, height, color))->setPosition(Point{left, _stops[i].y + top});
    }
}

void StageText::locateStops() {
    const TextLayout& layout = _field->layout();
    const double lineHeight = layout.font().lineHeight * _field->fontSize();
    const double emptyLineX = multiline() ? _box.width * alignedShare(textAlign()) : 0;
    auto placed = layout.chars().begin();

    _stops = {{emptyLineX, (lineHeight - _field->fontSize()) / 2}};
    const TextLayout::PlacedChar* previous = nullptr;
    for (const char32_t character : _editor.shownText()) {
        if (character == U'\n' || placed == layout.chars().end()) {
            _stops.push_back({emptyLineX, _stops.back().y + lineHeight});
            previous = nullptr;
        } else if (placed->marksPrevious) {
            _stops.push_back(_stops.back());  // The mark stands over its character, and the caret after both.
            ++placed;
        } else {
            // Inside a stretch written right to left the caret goes on to the left of each letter, as a phone's
            // does. Where the way turns on a line, it stays after the character before.
            const Point left = placed->corner;
            const Point right = left + Point{placed->advance, 0};
            const bool turns =
                previous && previous->isRightToLeft != placed->isRightToLeft && previous->corner.y == left.y;
            // Moves the stop before a character to that character's own edge, which carries it
            // down a line where the text wraps. A right-to-left letter at 30 with an advance of 10
            // has its stop before at 40 and its stop after at 30.
            if (!turns) _stops.back() = placed->isRightToLeft ? right : left;
            _stops.push_back(placed->isRightToLeft ? left : right);
            previous = &*placed++;
        }
    }
}

std::size_t StageText::stopNearest(Point point) const {
    const auto lineThenColumn = [&](Point stop) {
        // Pairs compare height first, so the nearest line wins however far its stops are sideways.
        // At font size 20, a touch at y 35 prefers stops at y 26 (centre 36) to those at y 2
        // (centre 12).
        return std::pair(std::abs(stop.y + _field->fontSize() / 2 - point.y), std::abs(stop.x - point.x));
    };
    return std::ranges::min_element(_stops, {}, lineThenColumn) - _stops.begin();
}

}  // namespace platform
