#pragma once

#include "platform/display/Quad.h"
#include "platform/display/texture/Texture.h"

namespace platform {

/// A quad that shows a texture; its colours tint the picture.
class Image : public Quad {
public:
    /// Takes the texture's size. A null texture throws.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return _facet.texture; }
    /// Keeps the image's size; see `readjustSize`.
    virtual void setTexture(TexturePtr texture);
    /// Takes the size of the present texture.
    void readjustSize();

    TextureSmoothing smoothing() const { return _facet.smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _facet.smoothing = smoothing; }
};

}  // namespace platform
