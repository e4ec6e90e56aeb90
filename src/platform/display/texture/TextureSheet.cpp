#include "platform/display/texture/TextureSheet.h"

#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {

namespace {

Bitmap premultiply(Bitmap picture) {
    picture.premultiply();
    return picture;
}

}  // namespace

TextureSheet::TextureSheet(Bitmap picture)
    : _pixels(premultiply(std::move(picture))), _width(_pixels.width()), _height(_pixels.height()) {}

TextureSheet::TextureSheet(int width, int height)
    : _coverage(static_cast<std::size_t>(width) * height), _width(width), _height(height), _isCoverage(true) {}

std::shared_ptr<TextureSheet> TextureSheet::ofCoverage(int width, int height) {
    if (width < 0 || height < 0 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE)
        throw ArgumentError(fmt::format("A sheet cannot be {} by {} pixels", width, height));
    return std::shared_ptr<TextureSheet>(new TextureSheet(width, height));
}

void TextureSheet::dropPixels() const {
    _pixels = Bitmap();
}

Bitmap TextureSheet::premultipliedArea(const Rectangle& area) const {
    if (!_isCoverage) return _pixels.cropped(area);
    const Rectangle whole = area.rounded();
    Bitmap picture(static_cast<int>(whole.width), static_cast<int>(whole.height));
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const int x = column + static_cast<int>(whole.x);
            const int y = row + static_cast<int>(whole.y);
            if (x < 0 || x >= _width || y < 0 || y >= _height) continue;
            const std::uint8_t alpha = _coverage[static_cast<std::size_t>(y) * _width + x];
            picture.at(column, row) = {alpha, alpha, alpha, alpha};
        }
    }
    return picture;
}

void TextureSheet::write(const Bitmap& picture, int x, int y) {
    if (!_isCoverage) throw IllegalOperationError("Only a sheet of coverage can be written to");
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Bitmap::Pixel pixel = picture.at(column, row);
            if (pixel.alpha != 0 && (pixel.red & pixel.green & pixel.blue) != 255)
                throw ArgumentError("Only white pictures can be written to a sheet of coverage");
            if (x + column < 0 || x + column >= _width || y + row < 0 || y + row >= _height) continue;
            _coverage[static_cast<std::size_t>(y + row) * _width + x + column] = pixel.alpha;
        }
    }
    _writes.push_back(picture.rect().translated({static_cast<double>(x), static_cast<double>(y)}));
}

Rectangle TextureSheet::writtenSince(int revision) const {
    return unionOf(std::span(_writes).subspan(revision), {}, std::identity{});
}

}  // namespace platform
