/*
 * Draws each requested glyph once and keeps its texture for later requests. A glyph in one colour
 * is packed into the current sheet, while a coloured or oversized one gets a texture of its own.
 * Beginning a sheet empties the whole cache, so what it holds was gathered since the latest sheet
 * began.
 */
#include "platform/text/GlyphCache.h"

#include "platform/core/Runtime.h"
#include "platform/display/texture/TextureSheet.h"

namespace platform {

namespace {

constexpr int GLYPH_SHEET_SIDE = 1024;

/// A clear border lets the edges fade out when the text is turned or stretched.
Bitmap framed(const Bitmap& glyph) {
    // The crop reaches one pixel past the glyph on each side, so a 10 by 12 glyph becomes 12 by
    // 14.
    return glyph.cropped(glyph.rect().inflated(1, 1));
}

}  // namespace

GlyphCache& GlyphCache::current() {
    return single<GlyphCache>();
}

GlyphCache::Glyph GlyphCache::get(const GlyphRequest& request) {
    if (const auto found = _glyphs.find(request); found != _glyphs.end()) return found->second;
    const GlyphImage image = Typefaces::current().rasterize(request);
    Glyph glyph;
    // The sheet holds coverage alone: a picture in colour has a texture of its own.
    if (!image.pixels.pixels().empty()) {
        const Bitmap pixels = framed(image.pixels);
        // The border moves the bitmap's corner up and left by a pixel, and the offset follows, so
        // that the ink stays in place.
        glyph = {image.isColor ? Texture::fromBitmap(pixels) : pack(pixels), image.offset - Point{1, 1}};
    }
    // Entered after pack, which may have emptied the map, so the glyph survives the change of
    // sheet. Blanks are remembered too, with a null texture.
    return _glyphs[request] = glyph;
}

Bitmap GlyphCache::redraw(const GlyphRequest& request) {
    const GlyphImage image = Typefaces::current().rasterize(request);
    if (image.pixels.pixels().empty()) return {};
    // As a sheet gives it back.
    Bitmap pixels = framed(image.pixels);
    // The round trip wipes the colour of clear pixels and rounds that of faint ones.
    pixels.premultiply();
    pixels.unpremultiply();
    return pixels;
}

TexturePtr GlyphCache::pack(const Bitmap& pixels) {
    if (std::max(pixels.width(), pixels.height()) > GLYPH_SHEET_SIDE) return Texture::fromBitmap(pixels);
    // A row is as high as its tallest glyph: at 1000, a glyph 30 wide would end at 1030, so it
    // starts a new row below.
    if (_nextX + pixels.width() > GLYPH_SHEET_SIDE) {
        _nextX = 0;
        _rowTop += std::exchange(_rowHeight, 0);
    }
    if (!_sheet || _rowTop + pixels.height() > GLYPH_SHEET_SIDE) {
        const int begun = _sheetsBegun + 1;
        *this = {};
        _sheetsBegun = begun;
        _sheet = TextureSheet::ofCoverage(GLYPH_SHEET_SIDE, GLYPH_SHEET_SIDE);
    }
    const Point corner{static_cast<double>(_nextX), static_cast<double>(_rowTop)};
    _sheet->write(pixels, _nextX, _rowTop);
    _nextX += pixels.width();
    _rowHeight = std::max(_rowHeight, pixels.height());
    return std::make_shared<Texture>(_sheet, pixels.rect().translated(corner), 1);
}

}  // namespace platform
