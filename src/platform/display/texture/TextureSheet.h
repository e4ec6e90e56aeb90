#pragma once

#include <memory>

#include "platform/display/texture/Bitmap.h"

namespace platform {

/// The pixels behind one or more textures. They stay in memory; a renderer uploads them when it first draws them.
class TextureSheet : public std::enable_shared_from_this<TextureSheet> {
public:
    explicit TextureSheet(Bitmap picture);

    const Bitmap& premultipliedPixels() const { return _pixels; }
    int width() const { return _pixels.width(); }
    int height() const { return _pixels.height(); }

    /// Adds a picture to a part of the sheet that nothing shows yet.
    void write(const Bitmap& picture, int x, int y);
    /// Rises with every `write`.
    int revision() const { return _revision; }

private:
    Bitmap _pixels;
    int _revision = 0;
};

}  // namespace platform
