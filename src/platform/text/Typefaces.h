#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/texture/Bitmap.h"
#include "platform/text/Font.h"

namespace platform {

/// Which picture of a character is wanted; lengths are pixels.
struct GlyphRequest {
    char32_t character = 0;
    FontWeight weight = FontWeight::REGULAR;
    double emSize = 0;
    /// How far right of a whole pixel the pen stands.
    double penFraction = 0;
    /// Above 0, the character's silhouette grown by this much.
    double rim = 0;
    /// Above 0, a picture of the colour emoji typeface (Typefaces::shapeEmoji) in place of the character.
    unsigned colorGlyph = 0;
    /// Above 0, a picture that Typefaces::shapeRun chose, in place of the character (scriptGlyphOf): one field, as
    /// the glyph cache compares every field of each request that it finds.
    std::uint32_t scriptGlyph = 0;

    /// `script` is one more than the index of the script (scriptAt) whose typeface has the picture `glyphIndex`.
    static constexpr std::uint32_t scriptGlyphOf(unsigned script, std::uint16_t glyphIndex) {
        return script << 16 | glyphIndex;
    }

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
    /// White, with the coverage as its alpha, or in its own colours for an emoji; empty for a blank.
    Bitmap pixels;
    /// From the pen on the baseline to the picture's top left.
    Point offset;
    /// Drawn as it is, rather than in the text's colour.
    bool isColor = false;
};

/// The installed typefaces, each opened when it is first needed. A character comes from the first one that has it, but
/// for a letter of a script with a typeface of its own (Script), which comes from that one.
class Typefaces {
public:
    /// From the top of the em square to the baseline, in ems.
    static constexpr double ASCENT = 0.88;

    struct CharInfo {
        /// 0 is the main typeface.
        int rank = 0;
        unsigned glyphIndex = 0;
        /// The typeface that should have had it does not.
        bool isFallback = false;
        /// In ems.
        double advance = 0;

        /// When no typeface has the character, it is drawn as the main one's empty box.
        bool isMissing() const { return glyphIndex == 0; }
    };

    /// An emoji is drawn this large against the colour typeface's em, which makes it fill about an em square as a
    /// kanji does.
    static constexpr double EMOJI_SCALE = 0.85;
    /// An emoji takes one em, as a kanji does, so that a name of emoji is as wide as the full-width blanks that a
    /// line leaves for it; its picture, a little wider than its ink, is centred on that em.
    static constexpr double EMOJI_ADVANCE = 1.0;

    /// One picture of an emoji sequence, as the colour typeface shapes it.
    struct EmojiGlyph {
        /// The index, in the sequence, of the character that it stands for with those after it.
        std::size_t cluster = 0;
        unsigned glyphIndex = 0;
        /// In ems of the text.
        double advance = 0;
    };

    /// One picture of a run of a script's letters (Script), as its typeface shapes them.
    struct ShapedGlyph {
        /// The index, in the run, of the first character of the letter, with its marks or conjunct, that the picture
        /// belongs to; a picture may draw part of it, as the vowel sign ि drawn before its consonant.
        std::size_t cluster = 0;
        unsigned glyphIndex = 0;
        /// In ems: how far the next picture stands, and how far this one stands off the pen, up being positive.
        double advance = 0;
        double xOffset = 0;
        double yOffset = 0;
    };

    Typefaces();
    ~Typefaces();
    static Typefaces& current();

    const CharInfo& lookUp(char32_t character, FontWeight weight);
    /// The pictures that draw an emoji sequence (emojiSequenceLength), mostly one; none when the colour typeface
    /// lacks any part of it. The typeface is opened on the first call.
    const std::vector<EmojiGlyph>& shapeEmoji(std::u32string_view sequence);
    /// The pictures of a run of one script's letters (scriptRunLength), left to right as they are drawn, with their
    /// clusters in the order of the characters or, for a script written right to left, in the reverse order; none
    /// when the shaper cannot be loaded. The script's typeface is opened on the first call.
    const std::vector<ShapedGlyph>& shapeRun(std::u32string_view run, FontWeight weight);
    GlyphImage rasterize(const GlyphRequest& request);

private:
    class Library;

    GlyphImage rasterizeEmoji(const GlyphRequest& request);

    std::unique_ptr<Library> _library;
    std::map<std::pair<char32_t, FontWeight>, CharInfo> _known;
    std::map<std::u32string, std::vector<EmojiGlyph>, std::less<>> _emoji;
    /// By weight.
    std::array<std::map<std::u32string, std::vector<ShapedGlyph>, std::less<>>, 3> _shaped;
};

}  // namespace platform
