/*
 * Makes views of pixel sheets from bitmaps, PNG bytes or a plain colour, and cuts smaller views
 * out of them. A view is a shared sheet, a region in that sheet's pixels and a scale, so cutting
 * one copies no pixels. Only toBitmap() reads pixels back, and it needs a sheet that still has
 * them in memory.
 */
#include "platform/display/texture/Texture.h"

#include "platform/core/Error.h"
#include "platform/display/texture/TextureSheet.h"

namespace platform {

Texture::Texture(std::shared_ptr<TextureSheet> sheet, const Rectangle& pixelRegion, double scale, bool isPixelArt,
                 std::optional<Rectangle> sliceGrid)
    : _sheet(std::move(sheet)),
      _pixelRegion(pixelRegion),
      _scale(scale),
      _isPixelArt(isPixelArt),
      _sliceGrid(sliceGrid) {}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale) {
    // Taken before the bitmap is moved into the sheet, which would leave nothing to measure.
    const Rectangle whole = bitmap.rect();
    return std::make_shared<Texture>(std::make_shared<TextureSheet>(std::move(bitmap)), whole, scale);
}

TexturePtr Texture::fromPng(std::span<const std::uint8_t> bytes, std::string_view name, double scale) {
    return fromBitmap(Bitmap::decodePng(bytes, name), scale);
}

TexturePtr Texture::fromPixelArtPng(std::span<const std::uint8_t> bytes, std::string_view name, double scale,
                                    const PixelArtGrid& grid) {
    if (auto art = Bitmap::decodePixelArtPng(bytes, grid)) {
        // A texel stands for the square that begins at it, so the picture as drawn starts a fraction of one before.
        const double zoom = grid.zoom;
        // With a zoom of 4 and a margin of 2, the view starts at -0.5 texels, and a drawn width of
        // 128 is 32 texels. The scale is divided by the zoom as well, so the logical size stays:
        // at a scale of 8, 128 / 8 and 32 / 2 are both 16.
        const double start = -grid.margin / zoom;
        const Rectangle drawn{start, start, art->width / zoom, art->height / zoom};
        return std::make_shared<Texture>(std::make_shared<TextureSheet>(std::move(art->pixels)), drawn, scale / zoom,
                                         /*isPixelArt=*/true);
    }
    return fromPng(bytes, name, scale);
}

TexturePtr Texture::fromColor(int width, int height, std::uint32_t argb) {
    return fromBitmap(Bitmap(width, height, argb));
}

TexturePtr Texture::subTexture(const Rectangle& region) const {
    // At a scale of 2 and a corner of 100, 40, the region 5, 5, 10, 10 becomes 110, 50, 20, 20 on
    // the sheet. The slice grid is not handed on.
    const Rectangle pixels = region.scaled(_scale).translated(_pixelRegion.topLeft());
    return std::make_shared<Texture>(_sheet, pixels, _scale, _isPixelArt);
}

Bitmap Texture::toBitmap() const {
    // Asked first, because a picture sheet crops whatever it holds, even after its pixels were
    // dropped.
    if (!_sheet->hasPixels()) throw IllegalOperationError("The pixels of this texture are on the graphics card only");
    Bitmap picture = _sheet->premultipliedArea(_pixelRegion);
    picture.unpremultiply();
    return picture;
}

TexturePtr nonNullTexture(TexturePtr texture) {
    if (!texture) throw ArgumentError("Texture cannot be null");
    return texture;
}

}  // namespace platform
