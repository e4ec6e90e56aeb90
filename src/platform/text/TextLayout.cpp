#include "platform/text/TextLayout.h"

#include <limits>

#include "platform/core/Error.h"
#include "platform/core/Unicode.h"
#include "platform/text/EmojiSequences.h"
#include "platform/text/HarfBuzz.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/Scripts.h"
#include "platform/text/Typefaces.h"

namespace platform {

namespace {

/// Keeps a text that fills its box exactly from being wrapped by rounding.
constexpr double WIDTH_SLACK = 0.01;
/// Characters do not quite fill their em square, so this share of it may lie outside the box.
constexpr double EM_SLACK = 0.15;

/// The share of the free room that lies before the text.
template <class Align>
double leadingShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

constexpr char32_t ZERO_WIDTH_SPACE = U'\u200B';

/// The kana that a kana and a sound mark written apart stand for, as が for か\u3099; 0 when they make none.
char32_t composedKana(char32_t kana, char32_t mark) {
    constexpr std::u32string_view VOICED_BY_NEXT =
        U"かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ";
    // Pairs of a kana and its voiced form elsewhere in the code chart.
    constexpr std::u32string_view VOICED_PAIRS = U"うゔウヴゝゞヽヾワヷヰヸヱヹヲヺ";
    constexpr std::u32string_view HALF_VOICED_TWO_ON = U"はひふへほハヒフヘホ";
    if (mark == U'\u3099' && VOICED_BY_NEXT.find(kana) != std::u32string_view::npos) return kana + 1;
    if (mark == U'\u3099') {
        for (std::size_t at = 0; at < VOICED_PAIRS.size(); at += 2)
            if (VOICED_PAIRS[at] == kana) return VOICED_PAIRS[at + 1];
    }
    if (mark == U'\u309A' && HALF_VOICED_TWO_ON.find(kana) != std::u32string_view::npos) return kana + 2;
    return 0;
}

/// The letter that a letter and an accent written apart stand for, as é for e\u0301; 0 when they make none, or when the
/// shaper that knows cannot be loaded. Only the accents of the Latin, Greek and Cyrillic letters load it.
char32_t composedLetter(char32_t letter, char32_t mark) {
    constexpr char32_t FIRST_ACCENT = U'\u0300';
    constexpr char32_t LAST_ACCENT = U'\u036F';
    if (mark < FIRST_ACCENT || mark > LAST_ACCENT) return 0;
    try {
        const HarfBuzz& hb = harfBuzz();
        hb_codepoint_t composed = 0;
        return hb.unicode_compose(hb.unicode_funcs_get_default(), letter, mark, &composed) ? composed : 0;
    } catch (const Error&) {
        return 0;
    }
}

/// The ink of a character or picture at that size, from its corner; nothing when it has none.
std::optional<Rectangle> inkOf(const TextLayout::PlacedChar& placed, FontWeight weight, double fontSize) {
    constexpr double MEASURING_EM = 64;
    const GlyphImage ink = Typefaces::current().rasterize({.character = placed.colorGlyph != 0 ? 0 : placed.character,
                                                           .weight = weight,
                                                           .emSize = MEASURING_EM,
                                                           .colorGlyph = placed.colorGlyph});
    if (ink.pixels.width() == 0) return {};
    const double scale = fontSize / MEASURING_EM;
    return Rectangle{ink.offset.x * scale, Typefaces::ASCENT * fontSize + ink.offset.y * scale,
                     ink.pixels.width() * scale, ink.pixels.height() * scale};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, FontPtr font, const TextFormat& format, std::optional<double> width,
                       std::optional<double> height)
    : _font(std::move(font)), _weight(format.bold ? FontWeight::BOLD : _font->weight), _fontSize(format.fontSize) {
    const double lineWidth = width ? *width - 2 * format.sideMargin : std::numeric_limits<double>::infinity();
    place(breakLines(text, lineWidth), format, width, height);
}

double TextLayout::measureWidth(std::string_view text, const TextFormat& format) {
    return TextLayout(text, FontRegistry::current().resolve(format.fontName), format).textBounds().width;
}

double TextLayout::advanceOf(char32_t character) {
    if (isZeroWidth(character)) return 0;
    if (const auto picture = _font->pictures.find(character); picture != _font->pictures.end())
        return (picture->second.advance + _font->spacing) * _fontSize;
    const Typefaces::CharInfo& info = Typefaces::current().lookUp(character == U'\t' ? U' ' : character, _weight);
    if (info.isMissing()) _missingChars += character;
    return (info.advance + _font->spacing) * _fontSize;
}

std::vector<TextLayout::Line> TextLayout::breakLines(std::string_view text, double width) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    const auto endParagraph = [&] {
        do {
            lines.push_back(fillLine(begin, _chars.size(), width));
            begin = lines.back().end;
        } while (begin < _chars.size());
    };

    const std::u32string characters = toUtf32(text);
    char32_t previous = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        // A bitmap font's own picture of a character stands before the colour one.
        const bool mayBeEmoji = mayBeginEmoji(character) && !_font->pictures.contains(character);
        const std::size_t emojiLength = mayBeEmoji ? emojiSequenceLength(characters, at) : 0;
        const std::size_t runLength = scriptOf(character) ? scriptRunLength(characters, at) : 0;
        if (emojiLength > 0 && addEmoji(std::u32string_view(characters).substr(at, emojiLength))) {
            at += emojiLength - 1;
        } else if (runLength > 0 && addScriptRun(std::u32string_view(characters).substr(at, runLength))) {
            at += runLength - 1;
        } else if (isCombiningMark(character) && _chars.size() > begin) {
            addMark(character);
        } else if (character != U'\r' && character != U'\n') {
            _chars.push_back({.character = character, .advance = advanceOf(character)});
        } else if (character == U'\r' || previous != U'\r') {
            endParagraph();
        }
        previous = characters[at];
    }
    // A line break at the very end starts no further line.
    if (begin < _chars.size()) endParagraph();
    return lines;
}

bool TextLayout::addEmoji(std::u32string_view sequence) {
    const std::vector<Typefaces::EmojiGlyph>& glyphs = Typefaces::current().shapeEmoji(sequence);
    if (glyphs.empty()) return false;
    const std::size_t first = _chars.size();
    for (std::size_t index = 0; index < sequence.size(); ++index)
        _chars.push_back({.character = sequence[index], .continuesEmoji = index > 0});
    // A picture goes to the character that it begins with, or to the next one free when two begin with one.
    std::size_t free = 0;
    for (const Typefaces::EmojiGlyph& glyph : glyphs) {
        free = std::max(free, glyph.cluster);
        if (free >= sequence.size()) {
            _chars.back().advance += glyph.advance * _fontSize;
            continue;
        }
        PlacedChar& placed = _chars[first + free++];
        placed.colorGlyph = static_cast<std::uint16_t>(glyph.glyphIndex);
        placed.advance = (glyph.advance + _font->spacing) * _fontSize;
    }
    return true;
}

bool TextLayout::addScriptRun(std::u32string_view run) {
    const std::vector<Typefaces::ShapedGlyph>& shaped = Typefaces::current().shapeRun(run, _weight);
    if (shaped.empty()) return false;
    const auto script = static_cast<std::uint8_t>(indexOf(*scriptOf(run.front())) + 1);
    const std::size_t first = _chars.size();
    for (const char32_t character : run)
        _chars.push_back({.character = character, .script = script, .continuesCluster = true});
    // The pictures of one cluster lie together, left to right: each stands off the left of the cluster by the
    // advances of those before it.
    for (std::size_t index = 0; index < shaped.size(); ++index) {
        const Typefaces::ShapedGlyph& glyph = shaped[index];
        PlacedChar& owner = _chars[first + glyph.cluster];
        if (index == 0 || shaped[index - 1].cluster != glyph.cluster) {
            owner.continuesCluster = false;
            owner.advance = _font->spacing * _fontSize;
        }
        const double pen = owner.advance - _font->spacing * _fontSize;
        _glyphs.push_back({first + glyph.cluster, Point{pen + glyph.xOffset * _fontSize, -glyph.yOffset * _fontSize},
                           static_cast<std::uint16_t>(glyph.glyphIndex), script});
        owner.advance += glyph.advance * _fontSize;
        if (glyph.glyphIndex == 0) _missingChars += run[glyph.cluster];
    }
    return true;
}

TextLayout::Line TextLayout::fillLine(std::size_t begin, std::size_t end, double width) const {
    std::optional<Line> upToLastBreak;
    double pen = 0;
    double inked = 0;
    for (std::size_t index = begin; index < end; ++index) {
        const PlacedChar& placed = _chars[index];
        const Line upToHere{begin, index, inked};
        if (index > begin && !placed.continuesEmoji && !placed.marksPrevious && !placed.continuesCluster &&
            canBreakBetween(_chars[index - 1].character, placed.character))
            upToLastBreak = upToHere;
        pen += placed.advance;
        if (isBlank(placed.character)) continue;
        if (index > begin && pen > width + WIDTH_SLACK) return upToLastBreak.value_or(upToHere);
        inked = pen;
    }
    // Spaces at the end count, but hang over the edge rather than wrap.
    return {begin, end, std::max(inked, std::min(pen, width))};
}

void TextLayout::place(const std::vector<Line>& lines, const TextFormat& format, std::optional<double> width,
                       std::optional<double> height) {
    const double lineHeight = _font->lineHeight * _fontSize;
    _numLines = static_cast<int>(lines.size());
    for (const Line& line : lines) _textBounds.width = std::max(_textBounds.width, line.width);
    if (_numLines > 0) _textBounds.height = _numLines * lineHeight + (_numLines - 1) * format.leading;
    _sideMargin = format.sideMargin;
    _box = {0, 0, width.value_or(_textBounds.width + 2 * _sideMargin), height.value_or(_textBounds.height)};
    const double lineRoom = _box.width - 2 * _sideMargin;
    _textBounds.x = _sideMargin + (lineRoom - _textBounds.width) * leadingShare(format.hAlign);
    _textBounds.y = (_box.height - _textBounds.height) * leadingShare(format.vAlign);

    Point pen{0, _textBounds.y + (lineHeight - _fontSize) / 2};
    for (const Line& line : lines) {
        pen.x = _sideMargin + (lineRoom - line.width) * leadingShare(format.hAlign) + _font->spacing * _fontSize / 2;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            _chars[index].corner = pen;
            pen.x += _chars[index].advance;
        }
        mirrorRightToLeft(line.begin, line.end);
        for (std::size_t index = line.begin; index < line.end; ++index)
            if (_chars[index].marksPrevious) setOverPrevious(index);
        pen.y += lineHeight + format.leading;
    }
}

void TextLayout::mirrorRightToLeft(std::size_t begin, std::size_t end) {
    const auto isRightToLeft = [this](std::size_t index) {
        return _chars[index].script > 0 && scriptAt(_chars[index].script - 1).isRightToLeft;
    };
    for (std::size_t start = begin; start < end; ++start) {
        if (!isRightToLeft(start)) continue;
        // Spaces between two words written right to left belong to the stretch, as do the marks after its end.
        std::size_t stop = start + 1;
        for (std::size_t next = stop; next < end && (isRightToLeft(next) || isSpace(_chars[next].character)); ++next)
            if (isRightToLeft(next)) stop = next + 1;
        while (stop < end && _chars[stop].marksPrevious) ++stop;
        const double left = _chars[start].corner.x;
        const double right = _chars[stop - 1].corner.x + _chars[stop - 1].advance;
        for (std::size_t index = start; index < stop; ++index) {
            PlacedChar& placed = _chars[index];
            placed.corner.x = left + right - placed.corner.x - placed.advance;
            placed.isRightToLeft = true;
        }
        start = stop - 1;
    }
}

void TextLayout::addMark(char32_t mark) {
    PlacedChar& base = _chars.back();
    if (const char32_t kana = base.isInEmoji() || base.marksPrevious ? 0 : composedKana(base.character, mark)) {
        // The typefaces draw the sound marks of kana only in the kana's own pictures, as が.
        base = {.character = kana, .advance = advanceOf(kana)};
        _chars.push_back({.character = ZERO_WIDTH_SPACE, .marksPrevious = true});
        return;
    }
    // A letter whose marks so far have all gone into it takes this one too where its typeface has the letter with
    // them, as a phone's shaper draws ễ for e\u0302\u0303: the marks that it sets apart would stand one over the other.
    std::size_t letter = _chars.size() - 1;
    while (letter > 0 && _chars[letter].marksPrevious && _chars[letter].character == ZERO_WIDTH_SPACE) --letter;
    PlacedChar& written = _chars[letter];
    if (!written.isInEmoji() && !written.marksPrevious && !written.continuesCluster && written.script == 0) {
        Typefaces& typefaces = Typefaces::current();
        const char32_t composed = composedLetter(written.character, mark);
        const Typefaces::CharInfo* info = composed != 0 ? &typefaces.lookUp(composed, _weight) : nullptr;
        if (info && !info->isMissing() && info->rank == typefaces.lookUp(written.character, _weight).rank &&
            !_font->pictures.contains(written.character)) {
            written = {.character = composed, .advance = advanceOf(composed)};
            _chars.push_back({.character = ZERO_WIDTH_SPACE, .marksPrevious = true});
            return;
        }
    }
    advanceOf(mark);  // Only for a missing character's report: a mark takes no room.
    _chars.push_back({.character = mark, .marksPrevious = true});
}

std::optional<double> TextLayout::inkMiddle(const PlacedChar& placed) const {
    const std::optional<Rectangle> ink = inkOf(placed, _weight, _fontSize);
    if (!ink) return {};
    return ink->x + ink->width / 2;
}

// A mark stands where its typeface sets it over or under its character, which an attached one such as a cedilla
// touches; one that would meet the ink of a mark on the same side before it stands clear of it, so that several marks
// stand one over the other as a phone stacks them.
void TextLayout::setOverPrevious(std::size_t mark) {
    constexpr double STACKING_GAP = 1.0 / 16;  // of an em
    std::size_t base = mark;
    while (base > 0 && (_chars[base].marksPrevious || _chars[base].continuesEmoji || _chars[base].continuesCluster))
        --base;
    const std::optional<Rectangle> markInk = inkOf(_chars[mark], _weight, _fontSize);
    if (!markInk) return;
    const std::optional<Rectangle> baseInk = inkOf(_chars[base], _weight, _fontSize);
    const double baseMiddle = baseInk ? baseInk->x + baseInk->width / 2 : _chars[base].advance / 2;
    _chars[mark].corner.x = _chars[base].corner.x + baseMiddle - (markInk->x + markInk->width / 2);
    if (!baseInk) return;

    const auto isAbove = [&](const Rectangle& ink) {
        return ink.y + ink.height / 2 < baseInk->y + baseInk->height / 2;
    };
    // The marks on this side before it, from the character's corner.
    std::optional<Rectangle> stack;
    for (std::size_t before = base + 1; before < mark; ++before) {
        const auto ink = _chars[before].marksPrevious ? inkOf(_chars[before], _weight, _fontSize) : std::nullopt;
        if (!ink || isAbove(*ink) != isAbove(*markInk)) continue;
        const Rectangle placed = ink->translated({0, _chars[before].corner.y - _chars[base].corner.y});
        stack = stack ? stack->united(placed) : placed;
    }
    if (!stack) return;
    const double gap = STACKING_GAP * _fontSize;
    if (isAbove(*markInk) && markInk->bottom() > stack->top())
        _chars[mark].corner.y -= markInk->bottom() - stack->top() + gap;
    if (!isAbove(*markInk) && markInk->top() < stack->bottom())
        _chars[mark].corner.y += stack->bottom() - markInk->top() + gap;
}

bool TextLayout::fits() const {
    if (_chars.empty()) return true;
    const double slack = _fontSize * EM_SLACK;
    if (_textBounds.width > _box.width - 2 * _sideMargin + slack) return false;
    const double top = _chars.front().corner.y;
    const double bottom = _chars.back().corner.y + _fontSize;
    if (_numLines == 1) return _fontSize <= _box.height + slack;
    return top >= -slack && bottom <= _box.height + slack;
}

}  // namespace platform
