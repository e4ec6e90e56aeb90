#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The pixels behind one or more textures. A renderer uploads them when it first draws them, and a window's renderer
/// then takes them out of memory, as the graphics card holds them. A sheet of coverage that is written to after that
/// holds each later piece only until that renderer has uploaded it.
class TextureSheet {
public:
    /// A picture, whose pixels a window's renderer may drop once they are uploaded.
    explicit TextureSheet(Bitmap picture);
    /// White shapes, written to it one by one, such as the glyphs of text: only their coverage is held, a byte a pixel
    /// here and on the graphics card. Empty at first.
    static std::shared_ptr<TextureSheet> ofCoverage(int width, int height);

    /// Empty once dropped, and for a sheet of coverage.
    const Bitmap& premultipliedPixels() const { return _pixels; }
    /// The alpha of each white pixel, row by row, for a sheet of coverage; empty for any other, and once dropped.
    std::span<const std::uint8_t> coverage() const { return _coverage; }
    bool isCoverage() const { return _isCoverage; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool hasPixels() const {
        return _width == 0 || _height == 0 || (_isCoverage ? !_isDropped : !_pixels.pixels().empty());
    }
    /// For the renderer that has uploaded them, and each later write: from now on only the graphics card has them.
    void dropPixels() const;
    /// The premultiplied pixels of an area, while the sheet has them.
    Bitmap premultipliedArea(const Rectangle& area) const;

    /// Adds a white picture to a part of a sheet of coverage that nothing shows yet.
    void write(const Bitmap& picture, int x, int y);
    /// Rises with every `write`.
    int revision() const { return static_cast<int>(_writes.size()); }
    /// Round everything that was written after that revision.
    Rectangle writtenSince(int revision) const;
    /// The coverage written to a sheet of coverage after that revision, in whole-pixel areas of rows `area.width`
    /// bytes long: while the sheet holds its coverage, the band of whole rows round it; once that has been dropped,
    /// each piece written since. Throws for a revision from before the last drop, whose pieces have gone.
    void forEachWriteSince(int revision,
                           const std::function<void(const Rectangle& area, const std::uint8_t* rows)>& take) const;

private:
    struct Piece {
        int revision;
        Rectangle area;
        std::vector<std::uint8_t> coverage;
    };

    TextureSheet(int width, int height);

    // Dropping them is no change that anybody sees: the pictures stay as they were.
    mutable Bitmap _pixels;
    mutable std::vector<std::uint8_t> _coverage;
    mutable bool _isDropped = false;
    mutable int _droppedRevision = 0;
    /// Written after the coverage was dropped, until the renderer has them.
    mutable std::vector<Piece> _pieces;
    int _width;
    int _height;
    bool _isCoverage = false;
    std::vector<Rectangle> _writes;
};

}  // namespace platform
