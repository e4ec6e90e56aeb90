#pragma once

#include <map>

#include "platform/display/texture/Texture.h"
#include "platform/text/Typefaces.h"

namespace platform {

/// Rasterised characters, packed row by row into a sheet. When that is full a fresh one is begun; texts that show the
/// old one keep it alive.
class GlyphCache {
public:
    struct Glyph {
        /// Null for a blank.
        TexturePtr texture;
        Point offset;
    };

    static GlyphCache& current();

    Glyph get(const GlyphRequest& request);

private:
    TexturePtr pack(const Bitmap& pixels);

    std::map<GlyphRequest, Glyph> _glyphs;
    std::shared_ptr<TextureSheet> _sheet;
    int _nextX = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

}  // namespace platform
