#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/display/render/Facet.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typefaces.h"

namespace platform {

/// A laid-out text as facets on the pixel grid of one scale.
class GlyphRun {
public:
    /// `scale` is pixels to a logical unit on each axis; the two should be nearly equal.
    GlyphRun(const TextLayout& layout, Point scale, std::uint32_t color);

    Point scale() const { return _scale; }
    std::uint32_t color() const { return _color; }
    /// In pixels from the corner of the text's box; all rims come before all characters.
    const std::vector<Facet>& facets() const { return _facets; }
    /// Whether its glyphs lie on a sheet that the glyph cache has long since given up, which they keep alive.
    bool holdsAnOldSheet() const;

    /// Draws without a graphics context; `corner` is in whole pixels.
    void stampOn(Bitmap& target, Point corner) const;

private:
    void addRims(const TextLayout& layout);
    void addCharacter(const TextLayout& layout, const TextLayout::PlacedChar& placed);
    void addScriptGlyph(const TextLayout& layout, const TextLayout::PlacedGlyph& placed);
    /// Null for a blank. `request` says what to draw, and this fills in its size and place.
    Facet* addGlyph(const TextLayout& layout, Point corner, GlyphRequest request);
    /// Null for what is drawn otherwise: a blank, a character of an emoji or of a run of a script. Inlined, as it is on
    /// the way of every character of every text drawn.
    [[gnu::always_inline]] Facet* addGlyph(const TextLayout& layout, const TextLayout::PlacedChar& placed,
                                           double rimPixels);
    /// The ink of a character's picture, a gradient from the font's top to its bottom in the text's colour.
    [[gnu::always_inline]] void paint(const TextLayout& layout, Point corner, Facet& glyph) const;

    Point _scale;
    std::uint32_t _color;
    std::vector<Facet> _facets;
    /// For each facet, what its glyph was drawn from; none for a picture of a bitmap font.
    std::vector<std::optional<GlyphRequest>> _requests;
    /// The glyph cache's `sheetsBegun` when the first of the glyphs that are on a sheet was gathered.
    int _oldestSheet = std::numeric_limits<int>::max();
};

}  // namespace platform
