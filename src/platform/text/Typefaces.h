#pragma once

#include <map>
#include <memory>
#include <optional>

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

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
    /// White, with the coverage as its alpha; empty for a blank.
    Bitmap pixels;
    /// From the pen on the baseline to the picture's top left.
    Point offset;
};

/// The installed typefaces, each opened when it is first needed. A character comes from the first one that has it.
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

    Typefaces();
    ~Typefaces();
    static Typefaces& current();

    const CharInfo& lookUp(char32_t character, FontWeight weight);
    GlyphImage rasterize(const GlyphRequest& request);

private:
    class Library;

    std::unique_ptr<Library> _library;
    std::map<std::pair<char32_t, FontWeight>, CharInfo> _known;
};

}  // namespace platform
