/*
 * Draws the tiles of a terrain for each way its neighbours can join it. A TileShape holds the
 * joined neighbours as bits, rimPixel uses them to choose a piece of the rim for each quarter of
 * the tile, and drawShape lets the texture show through where the rim has its fill colour. Wall
 * faces go their own way through drawFace.
 */
#include "bake/tiles/AutoTile.h"

#include <algorithm>
#include <bit>

namespace bake {
namespace {

constexpr int QUARTER = DRAWN_SIDE / 2;

/// The rim's pixel for (x, y) of a tile.
std::uint32_t rimPixel(TileShape shape, const Bitmap& rim, int x, int y) {
    const int dx = x < QUARTER ? -1 : 1;
    const int dy = y < QUARTER ? -1 : 1;
    const bool joinsAcross = shape.joins(dx, 0);
    const bool joinsAlong = shape.joins(0, dy);
    // Both sides join but the corner between them does not: an inner corner, taken from the tile
    // beside the island.
    if (joinsAcross && joinsAlong && !shape.joins(dx, dy)) {
        return rim.pixel(3 * QUARTER + x, y);
    }
    // Column and row 1 are the island's middle, 0 and 2 its edges. A top left quarter that joins
    // to the left alone takes column 1, row 0: a piece of the upper edge.
    const int column = joinsAcross ? 1 : 1 + dx;
    const int row = joinsAlong ? 1 : 1 + dy;
    return rim.pixel(column * QUARTER + x % QUARTER, row * QUARTER + y % QUARTER);
}

}  // namespace

TileShape::TileShape(const std::function<bool(int dx, int dy)>& joins) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const bool isCorner = dx != 0 && dy != 0;
            if ((dx != 0 || dy != 0) && joins(dx, dy) && (!isCorner || (joins(dx, 0) && joins(0, dy)))) {
                _bits |= bitOf(dx, dy);
            }
        }
    }
}

std::vector<TileShape> TileShape::all() {
    std::vector<TileShape> shapes;
    for (int bits = 0; bits <= ALL_BITS; ++bits) {
        const TileShape shape([bits](int dx, int dy) { return (bits & bitOf(dx, dy)) != 0; });
        // The constructor drops the centre and corners without both sides. A number that comes
        // through unchanged is a real shape; the others would repeat one.
        if (shape._bits == bits) {
            shapes.push_back(shape);
        }
    }
    // Stable, so shapes with equally many neighbours keep the order of their bits.
    std::ranges::stable_sort(shapes, std::greater(),
                             [](TileShape shape) { return std::popcount(static_cast<unsigned>(shape._bits)); });
    return shapes;
}

Bitmap drawShape(TileShape shape, const Bitmap& rim, const Bitmap& texture) {
    Bitmap tile(DRAWN_SIDE, DRAWN_SIDE);
    for (int y = 0; y < DRAWN_SIDE; ++y) {
        for (int x = 0; x < DRAWN_SIDE; ++x) {
            const std::uint32_t colour = rimPixel(shape, rim, x, y);
            tile.setPixel(x, y, colour == RIM_FILL ? texture.pixel(x, y) : colour);
        }
    }
    return tile;
}

Bitmap drawFace(int ends, Bitmap face) {
    const std::uint32_t outline = face.pixel(0, 0);
    if (ends & FACE_ENDS_LEFT) {
        face.fillRect({0, 0, 1, DRAWN_SIDE}, outline);
    }
    if (ends & FACE_ENDS_RIGHT) {
        face.fillRect({DRAWN_SIDE - 1, 0, 1, DRAWN_SIDE}, outline);
    }
    return face;
}

}  // namespace bake
