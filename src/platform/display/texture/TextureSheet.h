#pragma once

#include <vector>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The pixels behind one or more textures. They stay in memory; a renderer uploads them when it first draws them.
class TextureSheet {
public:
    explicit TextureSheet(Bitmap picture);

    const Bitmap& premultipliedPixels() const { return _pixels; }
    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }

    /// Adds a picture to a part of the sheet that nothing shows yet.
    void write(const Bitmap& picture, int x, int y);
    /// Rises with every `write`.
    int revision() const { return static_cast<int>(_writes.size()); }
    /// Round everything that was written after that revision.
    Rectangle writtenSince(int revision) const;

private:
    Bitmap _pixels;
    std::vector<Rectangle> _writes;
};

}  // namespace platform
