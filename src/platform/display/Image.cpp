/*
 * The texture and the area are set separately, so a new texture keeps the old area until
 * `readjustSize` runs.
 */
#include "platform/display/Image.h"

namespace platform {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    Image::setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    _facet.texture = nonNullTexture(std::move(texture));
}

void Image::readjustSize() {
    _facet.area = {0, 0, texture()->width(), texture()->height()};
}

}  // namespace platform
