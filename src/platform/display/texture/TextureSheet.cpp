#include "platform/display/texture/TextureSheet.h"

namespace platform {

namespace {

Bitmap premultiply(Bitmap picture) {
    for (Bitmap::Pixel& pixel : picture.pixels()) pixel = pixel.premultiplied();
    return picture;
}

}  // namespace

TextureSheet::TextureSheet(Bitmap picture) : _pixels(premultiply(std::move(picture))) {}

void TextureSheet::write(const Bitmap& picture, int x, int y) {
    _pixels.copyPixels(premultiply(picture), picture.rect(), x, y);
    ++_revision;
}

}  // namespace platform
