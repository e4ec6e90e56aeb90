#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/geometry/Rectangle.h"
#include "platform/text/Font.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// A text broken into lines and placed in a box, in logical units. It is the same at every size of screen.
class TextLayout {
public:
    struct PlacedChar {
        char32_t character;
        /// Above 0, the picture of the colour emoji typeface that draws it with the characters after it that
        /// `continuesEmoji`, in place of the character itself. A typeface numbers its pictures in 16 bits.
        std::uint16_t colorGlyph = 0;
        /// Above 0, one more than the index of the script (scriptAt) whose typeface draws it with the rest of its
        /// run, as the layout's `glyphs`, rather than on its own.
        std::uint8_t script = 0;
        /// It belongs to the emoji sequence begun before it, which a line never breaks. Drawn only if it has a
        /// `colorGlyph` of its own.
        bool continuesEmoji : 1 = false;
        /// A combining mark, which takes no room: it stands over the character before it, and a line never breaks
        /// before it. A kana's sound mark becomes a zero-width space, and the kana before it the one with the mark.
        bool marksPrevious : 1 = false;
        /// It belongs to the letter of the script's run begun before it, as its mark or in one conjunct with it, which
        /// a line never breaks. It takes no room: the letter's advance holds them all.
        bool continuesCluster : 1 = false;
        /// It lies in a stretch of a line that is written right to left inside the line's left to right: the text
        /// goes on at the left of its em square rather than the right.
        bool isRightToLeft : 1 = false;
        /// The top left of its em square.
        Point corner;
        double advance = 0;

        /// Whether it is drawn from the colour typeface or with the emoji before it, rather than on its own.
        bool isInEmoji() const { return colorGlyph != 0 || continuesEmoji; }
    };

    /// A picture of a run of a script's letters.
    struct PlacedGlyph {
        /// The first character of the letter that it belongs to, whose corner it stands off by `offset`.
        std::size_t owner = 0;
        Point offset;
        std::uint16_t glyphIndex = 0;
        /// As PlacedChar::script.
        std::uint8_t script = 0;
    };

    TextLayout() = default;
    /// A side of the box that is not given follows the text; without a width, lines break only where the text says.
    TextLayout(std::string_view text, FontPtr font, const TextFormat& format, std::optional<double> width = {},
               std::optional<double> height = {});

    /// The width of a text's longest line, unwrapped.
    static double measureWidth(std::string_view text, const TextFormat& format);

    const Font& font() const { return *_font; }
    FontWeight weight() const { return _weight; }
    double fontSize() const { return _fontSize; }
    /// Every character but the line breaks, in order.
    const std::vector<PlacedChar>& chars() const { return _chars; }
    /// What draws the characters of runs of scripts with typefaces of their own (PlacedChar::script).
    const std::vector<PlacedGlyph>& glyphs() const { return _glyphs; }
    int numLines() const { return _numLines; }
    const Rectangle& box() const { return _box; }
    /// Round the lines.
    const Rectangle& textBounds() const { return _textBounds; }
    /// Whether the characters lie inside the box. The blank space above and below a line may stick out.
    bool fits() const;
    /// The characters that no typeface has.
    const std::u32string& missingChars() const { return _missingChars; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        double width;
    };

    double advanceOf(char32_t character);
    /// Adds the characters of an emoji sequence that the colour typeface draws, and whether it does.
    bool addEmoji(std::u32string_view sequence);
    /// Adds a run of a script's letters (scriptRunLength) as its typeface shapes them, and whether it could.
    bool addScriptRun(std::u32string_view run);
    void addMark(char32_t mark);
    /// Mirrors, in each line, the stretches that are written right to left.
    void mirrorRightToLeft(std::size_t begin, std::size_t end);
    /// From a character's corner to the middle of its ink; nothing when it has none.
    std::optional<double> inkMiddle(const PlacedChar& placed) const;
    /// Moves a combining mark over the middle of the ink of the character or picture before it.
    void setOverPrevious(std::size_t mark);
    /// The line that starts at `begin` and ends at `end` at the latest.
    Line fillLine(std::size_t begin, std::size_t end, double width) const;
    std::vector<Line> breakLines(std::string_view text, double width);
    void place(const std::vector<Line>& lines, const TextFormat& format, std::optional<double> width,
               std::optional<double> height);

    FontPtr _font;
    FontWeight _weight = FontWeight::REGULAR;
    double _fontSize = 0;
    double _sideMargin = 0;
    std::vector<PlacedChar> _chars;
    std::vector<PlacedGlyph> _glyphs;
    int _numLines = 0;
    Rectangle _box;
    Rectangle _textBounds;
    std::u32string _missingChars;
};

}  // namespace platform
