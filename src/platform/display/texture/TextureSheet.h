#pragma once

#include <vector>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The pixels behind one or more textures. A renderer uploads them when it first draws them, and a window's renderer
/// then takes them out of memory, as the graphics card holds them; those of a sheet that is written to stay.
class TextureSheet {
public:
    enum class Pixels { DROPPABLE, KEPT };

    explicit TextureSheet(Bitmap picture, Pixels pixels = Pixels::DROPPABLE);

    /// Empty once dropped.
    const Bitmap& premultipliedPixels() const { return _pixels; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool hasPixels() const { return _width == 0 || _height == 0 || !_pixels.pixels().empty(); }
    /// For the renderer that has uploaded them: from now on only the graphics card has them. Kept pixels stay.
    void dropPixels() const;

    /// Adds a picture to a part of the sheet that nothing shows yet. The sheet's pixels have to be kept.
    void write(const Bitmap& picture, int x, int y);
    /// Rises with every `write`.
    int revision() const { return static_cast<int>(_writes.size()); }
    /// Round everything that was written after that revision.
    Rectangle writtenSince(int revision) const;

private:
    // Dropping them is no change that anybody sees: the pictures stay as they were.
    mutable Bitmap _pixels;
    int _width;
    int _height;
    Pixels _kept;
    std::vector<Rectangle> _writes;
};

}  // namespace platform
