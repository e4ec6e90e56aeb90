#pragma once

#include <map>

#include "platform/display/texture/Texture.h"
#include "platform/text/Typefaces.h"

namespace platform {

/// Rasterised characters, packed row by row into a sheet. When that is full a fresh one is begun; texts that show the
/// old one keep it alive until they are drawn again (see `sheetsBegun`).
class GlyphCache {
public:
    struct Glyph {
        /// Null for a blank.
        TexturePtr texture;
        Point offset;
    };

    static GlyphCache& current();

    Glyph get(const GlyphRequest& request);
    /// The pixels of the glyph's texture, drawn afresh for a glyph whose sheet only the graphics card holds by now:
    /// white, with the coverage as alpha, and nothing where there is none; an emoji in its colours.
    static Bitmap redraw(const GlyphRequest& request);
    /// Rises with every fresh sheet. A text whose glyphs were gathered before the latest two sheets were begun
    /// gathers them again when it is next drawn, so that the old sheet can go.
    int sheetsBegun() const { return _sheetsBegun; }

private:
    TexturePtr pack(const Bitmap& pixels);

    std::map<GlyphRequest, Glyph> _glyphs;
    std::shared_ptr<TextureSheet> _sheet;
    int _nextX = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
    int _sheetsBegun = 0;
};

}  // namespace platform
