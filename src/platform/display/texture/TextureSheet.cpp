#include "platform/display/texture/TextureSheet.h"

#include "platform/core/Error.h"

namespace platform {

namespace {

Bitmap premultiply(Bitmap picture) {
    picture.premultiply();
    return picture;
}

}  // namespace

TextureSheet::TextureSheet(Bitmap picture, Pixels pixels)
    : _pixels(premultiply(std::move(picture))), _width(_pixels.width()), _height(_pixels.height()), _kept(pixels) {}

void TextureSheet::dropPixels() const {
    if (_kept == Pixels::DROPPABLE) _pixels = Bitmap();
}

void TextureSheet::write(const Bitmap& picture, int x, int y) {
    if (_kept != Pixels::KEPT) throw IllegalOperationError("Only a sheet that keeps its pixels can be written to");
    _pixels.copyPixels(premultiply(picture), picture.rect(), x, y);
    _writes.push_back(picture.rect().translated({static_cast<double>(x), static_cast<double>(y)}));
}

Rectangle TextureSheet::writtenSince(int revision) const {
    return unionOf(std::span(_writes).subspan(revision), {}, std::identity{});
}

}  // namespace platform
