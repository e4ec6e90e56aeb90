/*
 * Holds either a premultiplied picture or a byte of coverage a pixel, and keeps account of what a
 * renderer has yet to upload. Each write adds its rectangle to _writes, whose length is the
 * revision; a renderer passes the revision it last saw to forEachWriteSince() to get what is new.
 * After dropPixels() the big buffers are empty and later writes wait as pieces. A renderer must
 * therefore upload before it drops, since a drop also discards the waiting pieces.
 */
#include "platform/display/texture/TextureSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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
    if (!_isCoverage) return;
    _isDropped = true;
    // Called again after each later upload. With two writes before the first drop this is 2; a
    // third write makes a piece of revision 2, and the next drop clears it and moves this to 3.
    _droppedRevision = revision();
    _coverage = {};
    _pieces.clear();
}

Bitmap TextureSheet::premultipliedArea(const Rectangle& area) const {
    if (!_isCoverage) return _pixels.cropped(area);
    if (_isDropped) throw IllegalOperationError("The coverage of this sheet is on the graphics card only");
    const Rectangle whole = area.rounded();
    Bitmap picture(static_cast<int>(whole.width), static_cast<int>(whole.height));
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const int x = column + static_cast<int>(whole.x);
            const int y = row + static_cast<int>(whole.y);
            if (x < 0 || x >= _width || y < 0 || y >= _height) continue;
            const std::uint8_t alpha = _coverage[static_cast<std::size_t>(y) * _width + x];
            // White at this coverage, premultiplied: 128 gives 128 in all four channels. Pixels
            // beyond the sheet are skipped above, not an error.
            picture.at(column, row) = {alpha, alpha, alpha, alpha};
        }
    }
    return picture;
}

void TextureSheet::write(const Bitmap& picture, int x, int y) {
    if (!_isCoverage) throw IllegalOperationError("Only a sheet of coverage can be written to");
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + picture.width(), _width);
    const int bottom = std::min(y + picture.height(), _height);
    // Once the coverage has gone, the piece alone waits for the renderer.
    Piece* piece = nullptr;
    if (_isDropped && right > left && bottom > top) {
        // The revision is read before this write is recorded, so it is the index the write will
        // have in _writes. A renderer that has seen 5 writes asks for 5 and gets the pieces from
        // the sixth write on.
        piece = &_pieces.emplace_back(
            Piece{revision(),
                  {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
                   static_cast<double>(bottom - top)},
                  std::vector<std::uint8_t>(static_cast<std::size_t>(right - left) * (bottom - top))});
    }
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Bitmap::Pixel pixel = picture.at(column, row);
            // The three channels together give 255 only when each is 255. A wholly transparent
            // pixel may have any colour. The half-filled piece is taken back before the throw, so
            // no renderer gets it.
            if (pixel.alpha != 0 && (pixel.red & pixel.green & pixel.blue) != 255) {
                if (piece) _pieces.pop_back();
                throw ArgumentError("Only white pictures can be written to a sheet of coverage");
            }
            const int sheetX = x + column;
            const int sheetY = y + row;
            if (sheetX < left || sheetX >= right || sheetY < top || sheetY >= bottom) continue;
            if (piece) {
                // Rows are as wide as the clipped piece: one that covers x from 10 to 30 and
                // starts at y 5 keeps the sheet's pixel 12, 6 at 1 * 20 + 2 = 22.
                piece->coverage[static_cast<std::size_t>(sheetY - top) * (right - left) + sheetX - left] = pixel.alpha;
            } else {
                _coverage[static_cast<std::size_t>(sheetY) * _width + sheetX] = pixel.alpha;
            }
        }
    }
    // Recorded unclipped, even when nothing landed on the sheet, so the revision rises either way
    // and readers of _writes must clip for themselves.
    _writes.push_back(picture.rect().translated({static_cast<double>(x), static_cast<double>(y)}));
}

Rectangle TextureSheet::writtenSince(int revision) const {
    // Skips the first `revision` writes; a number below 0 or above revision() would be outside the
    // span.
    return unionOf(std::span(_writes).subspan(revision), {}, std::identity{});
}

void TextureSheet::forEachWriteSince(
    int revision, const std::function<void(const Rectangle& area, const std::uint8_t* rows)>& take) const {
    if (!_isCoverage || revision >= this->revision()) return;
    if (_isDropped) {
        if (revision < _droppedRevision) throw IllegalOperationError("Another renderer has taken the sheet's pixels");
        // `take` must not write to the sheet or drop its pixels, as both change the list being
        // walked.
        for (const Piece& piece : _pieces)
            if (piece.revision >= revision) take(piece.area, piece.coverage.data());
        return;
    }
    const Rectangle written =
        writtenSince(revision).intersection({0, 0, static_cast<double>(_width), static_cast<double>(_height)});
    if (written.isEmpty()) return;
    const int top = static_cast<int>(std::floor(written.top()));
    const int bottom = static_cast<int>(std::ceil(written.bottom()));
    // The band spans the full width because the rows then lie one after another in _coverage. On a
    // sheet 64 wide, writes in rows 10 to 19 give the area 0, 10, 64, 10 and a pointer to byte
    // 640.
    take({0, static_cast<double>(top), static_cast<double>(_width), static_cast<double>(bottom - top)},
         _coverage.data() + static_cast<std::size_t>(top) * _width);
}

}  // namespace platform
