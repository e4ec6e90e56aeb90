#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/display/geometry/Rectangle.h"

namespace platform {

class Bitmap;
struct PixelArtGrid;
class Texture;
class TextureSheet;

using TexturePtr = std::shared_ptr<Texture>;

enum class TextureSmoothing { NONE, BILINEAR };

/// An unchanging view of a part of a sheet of pixels, which it keeps alive. It needs no graphics context.
class Texture {
public:
    /// `scale` is pixels to a logical unit; pixel art is never smoothed; `sliceGrid` is in logical units.
    Texture(std::shared_ptr<TextureSheet> sheet, const Rectangle& pixelRegion, double scale, bool isPixelArt = false,
            std::optional<Rectangle> sliceGrid = {});

    static TexturePtr fromBitmap(Bitmap bitmap, double scale = 1);
    /// Throws an error that holds `name` when the bytes are no sound PNG.
    static TexturePtr fromPng(std::span<const std::uint8_t> bytes, std::string_view name, double scale = 1);
    /// Pixel art that lies on the grid is held at its own size, a pixel a square, and never smoothed: drawn by nearest
    /// texels it looks as it would at the drawn size. Any other picture is held as `fromPng` holds it.
    static TexturePtr fromPixelArtPng(std::span<const std::uint8_t> bytes, std::string_view name, double scale,
                                      const PixelArtGrid& grid);
    /// A plain rectangle of the given logical size.
    static TexturePtr fromColor(int width, int height, std::uint32_t argb = 0xFFFFFFFF);

    /// A light view of a region, given in logical units from this texture's corner.
    TexturePtr subTexture(const Rectangle& region) const;

    /// In logical units.
    double width() const { return _pixelRegion.width / _scale; }
    double height() const { return _pixelRegion.height / _scale; }
    double scale() const { return _scale; }
    bool isPixelArt() const { return _isPixelArt; }
    /// The stretched centre, when the atlas marks this frame as a nine-slice.
    const std::optional<Rectangle>& sliceGrid() const { return _sliceGrid; }

    /// Textures of one sheet are drawn in one batch.
    const std::shared_ptr<TextureSheet>& sheet() const { return _sheet; }
    const Rectangle& pixelRegion() const { return _pixelRegion; }
    /// Throws once a window's renderer has taken the pixels out of memory.
    Bitmap toBitmap() const;

private:
    std::shared_ptr<TextureSheet> _sheet;
    Rectangle _pixelRegion;
    double _scale;
    bool _isPixelArt;
    std::optional<Rectangle> _sliceGrid;
};

/// The texture itself; throws when it is null.
TexturePtr nonNullTexture(TexturePtr texture);

}  // namespace platform
