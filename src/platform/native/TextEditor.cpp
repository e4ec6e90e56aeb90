#include "platform/native/TextEditor.h"

#include <algorithm>
#include <vector>

#include "platform/core/TypedNames.h"
#include "platform/core/Unicode.h"
#include "platform/native/Desktop.h"
#include "platform/text/EmojiSequences.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/Scripts.h"
#include "platform/text/Typefaces.h"

namespace platform {
namespace {

/// Keeps a careless paste from stalling the frames.
constexpr std::size_t MAX_TYPED_LENGTH = 2000;

/// The signs that join the letters on either side into one conjunct, in the scripts where they are not drawn.
constexpr std::u32string_view LINKING_VIRAMAS = U"\u094D\u09CD\u0A4D\u0ACD\u0B4D\u0C4D\u0CCD\u0D4D\u1039\u17D2\uA9C0";

/// How many characters from `at` make one letter of a run of a script (Script) as its typeface shapes them, with its
/// marks or in one conjunct; 0 outside such a run.
std::size_t clusterFrom(std::u32string_view text, std::size_t at) {
    if (!scriptOf(text[at])) return 0;
    std::size_t begin = at;
    while (begin > 0 && scriptOf(text[begin - 1]) == scriptOf(text[at])) --begin;
    const std::u32string_view run = text.substr(begin, scriptRunLength(text, begin));
    const std::vector<Typefaces::ShapedGlyph>& glyphs = Typefaces::current().shapeRun(run, FontWeight::REGULAR);
    if (glyphs.empty()) return 0;
    std::vector<std::size_t> starts{run.size()};
    for (const Typefaces::ShapedGlyph& glyph : glyphs) starts.push_back(glyph.cluster);
    std::ranges::sort(starts);
    starts.erase(std::ranges::unique(starts).begin(), starts.end());
    // The shaper may leave two letters that a virama joins in clusters of their own, as स्ते.
    auto end = std::ranges::upper_bound(starts, at - begin);
    while (*end < run.size() && LINKING_VIRAMAS.find(run[*end - 1]) != std::u32string_view::npos) ++end;
    return begin + *end - at;
}

/// How many characters from `at` the caret passes at one step: an emoji, which is one picture, a letter of a script
/// that is shaped, or a character, each with the marks set over it.
std::size_t stepFrom(std::u32string_view text, std::size_t at) {
    std::size_t length = std::max({std::size_t{1}, emojiSequenceLength(text, at), clusterFrom(text, at)});
    while (at + length < text.size() && isCombiningMark(text[at + length])) ++length;
    return length;
}

/// The first place at or after `at` where the caret may stand.
std::size_t caretStopFrom(std::u32string_view text, std::size_t at) {
    std::size_t stop = 0;
    while (stop < at && stop < text.size()) stop += stepFrom(text, stop);
    return std::min(stop, text.size());
}

/// The last place before `at` where the caret may stand.
std::size_t caretStopBefore(std::u32string_view text, std::size_t at) {
    std::size_t last = 0;
    for (std::size_t stop = 0; stop < at; stop += stepFrom(text, stop)) last = stop;
    return last;
}

}  // namespace

std::string TextEditor::text() const {
    return toUtf8(_text);
}

void TextEditor::setText(std::string_view text) {
    compose("", 0);
    _text = toUtf32(text);
    moveCaret(_text.size(), false);
}

std::u32string TextEditor::shownText() const {
    return std::u32string(_text).insert(_caret, _composition);
}

void TextEditor::insert(std::string_view text) {
    std::u32string characters = toUtf32(text);
    std::erase_if(characters,
                  [this](char32_t c) { return c == U'\n' ? !_multiline : c < U' ' || (c >= U'\x7F' && c <= U'\x9F'); });
    const std::size_t visible = characters.size();
    compose("", 0);
    replaceSelection({});
    // A joiner, a selector or a tag stays where it changes its neighbours, which may be those on either side of the
    // caret.
    const std::u32string joined = std::u32string(_text).insert(_caret, characters);
    for (std::size_t at = characters.size(); at-- > 0;) {
        if (characters[at] != U'\n' && !isTypeable(characters[at]) && !changesItsNeighbours(joined, _caret + at))
            characters.erase(at, 1);
    }
    keepDrawn(characters);
    if (characters.size() < visible) ++_refusals;
    replaceSelection(characters.substr(0, MAX_TYPED_LENGTH - std::min(_text.size(), MAX_TYPED_LENGTH)));
}

void TextEditor::keepDrawn(std::u32string& characters) const {
    std::u32string joined = std::u32string(_text).insert(_caret, characters);
    for (std::size_t at = 0; at < characters.size();) {
        const std::size_t emoji = emojiSequenceLength(joined, _caret + at);
        if (emoji > 0 &&
            !Typefaces::current().shapeEmoji(std::u32string_view(joined).substr(_caret + at, emoji)).empty()) {
            at += emoji;
        } else if (const char32_t character = characters[at]; character == U'\n' || !isTypeable(character) ||
                                                              !Typefaces::current().lookUp(character, {}).isMissing()) {
            ++at;
        } else {
            characters.erase(at, 1);
            joined.erase(_caret + at, 1);
        }
    }
}

void TextEditor::compose(std::string_view text, std::size_t caret) {
    if (!text.empty()) replaceSelection({});
    _composition = toUtf32(text);
    _compositionCaret = std::min(caret, _composition.size());
}

void TextEditor::commitComposition() {
    if (!_composition.empty()) insert(toUtf8(_composition));
}

void TextEditor::moveCaret(std::size_t position, bool extendsSelection) {
    commitComposition();
    _caret = caretStopFrom(_text, position);
    if (!extendsSelection) _anchor = _caret;
}

void TextEditor::press(EditKey key, bool shift) {
    if (!_composition.empty()) return;
    switch (key) {
        case EditKey::LEFT: return step(false, shift);
        case EditKey::RIGHT: return step(true, shift);
        case EditKey::HOME: return moveCaret(0, shift);
        case EditKey::END: return moveCaret(_text.size(), shift);
        case EditKey::BACKSPACE: return erase(false);
        case EditKey::DELETE: return erase(true);
        case EditKey::ENTER: return insert("\n");
        case EditKey::COPY: return copySelection();
        case EditKey::PASTE: return insert(Desktop::current().clipboardText());
        case EditKey::CUT: copySelection(); return replaceSelection({});
        case EditKey::SELECT_ALL: moveCaret(0, false); return moveCaret(_text.size(), true);
    }
}

void TextEditor::step(bool forward, bool shift) {
    if (!shift && !selection().isEmpty()) return moveCaret(forward ? selection().end : selection().begin, false);
    moveCaret(forward ? _caret + 1 : caretStopBefore(_text, _caret), shift);
}

void TextEditor::erase(bool forward) {
    if (selection().isEmpty()) step(forward, true);
    replaceSelection({});
}

void TextEditor::copySelection() const {
    const auto [begin, end] = selection();
    if (begin < end) Desktop::current().setClipboardText(toUtf8(_text.substr(begin, end - begin)));
}

void TextEditor::replaceSelection(const std::u32string& characters) {
    const auto [begin, end] = selection();
    _text.replace(begin, end - begin, characters);
    _anchor = _caret = begin + characters.size();
}

}  // namespace platform
