#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The pixels behind one or more textures. A renderer uploads them when it first draws them, and a window's renderer
/// then takes them out of memory, as the graphics card holds them; those of a sheet that is written to stay.
class TextureSheet {
public:
    /// A picture, whose pixels a window's renderer may drop once they are uploaded.
    explicit TextureSheet(Bitmap picture);
    /// White shapes, written to it one by one, such as the glyphs of text: only their coverage is held, a byte a pixel
    /// here and on the graphics card, and it stays in memory. Empty at first.
    static std::shared_ptr<TextureSheet> ofCoverage(int width, int height);

    /// Empty once dropped, and for a sheet of coverage.
    const Bitmap& premultipliedPixels() const { return _pixels; }
    /// The alpha of each white pixel, row by row, for a sheet of coverage; empty for any other.
    std::span<const std::uint8_t> coverage() const { return _coverage; }
    bool isCoverage() const { return _isCoverage; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool hasPixels() const { return _isCoverage || _width == 0 || _height == 0 || !_pixels.pixels().empty(); }
    /// For the renderer that has uploaded them: from now on only the graphics card has them. Coverage stays.
    void dropPixels() const;
    /// The premultiplied pixels of an area, while the sheet has them.
    Bitmap premultipliedArea(const Rectangle& area) const;

    /// Adds a white picture to a part of a sheet of coverage that nothing shows yet.
    void write(const Bitmap& picture, int x, int y);
    /// Rises with every `write`.
    int revision() const { return static_cast<int>(_writes.size()); }
    /// Round everything that was written after that revision.
    Rectangle writtenSince(int revision) const;

private:
    TextureSheet(int width, int height);

    // Dropping them is no change that anybody sees: the pictures stay as they were.
    mutable Bitmap _pixels;
    std::vector<std::uint8_t> _coverage;
    int _width;
    int _height;
    bool _isCoverage = false;
    std::vector<Rectangle> _writes;
};

}  // namespace platform
