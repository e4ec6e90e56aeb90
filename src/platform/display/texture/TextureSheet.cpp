#include "platform/display/texture/TextureSheet.h"

namespace platform {

namespace {

Bitmap premultiply(Bitmap picture) {
    picture.premultiply();
    return picture;
}

}  // namespace

TextureSheet::TextureSheet(Bitmap picture) : _pixels(premultiply(std::move(picture))) {}

void TextureSheet::write(const Bitmap& picture, int x, int y) {
    _pixels.copyPixels(premultiply(picture), picture.rect(), x, y);
    _writes.push_back(picture.rect().translated({static_cast<double>(x), static_cast<double>(y)}));
}

Rectangle TextureSheet::writtenSince(int revision) const {
    return unionOf(std::span(_writes).subspan(revision), {}, std::identity{});
}

}  // namespace platform
