/*
 * Reserves cells by searching from the top row down, left to right, and remembers them for good,
 * as nothing releases a cell. An item that exceeds the sheet with its border is refused.
 */
#include "game/display/packer/SheetSpace.h"

#include <algorithm>

namespace game {

SheetSpace::SheetSpace(int width, int height, int border) : _width(width), _height(height), _border(border) {}

std::optional<Rectangle> SheetSpace::reserve(double itemWidth, double itemHeight) {
    // The fraction is cut off after both borders are added: a width of 10.6 with a border of 2
    // gives a cell of 14.
    Rectangle cell{0, 0, std::trunc(itemWidth + 2 * _border), std::trunc(itemHeight + 2 * _border)};
    for (cell.y = 0; cell.bottom() <= _height; ++cell.y) {
        for (cell.x = 0; cell.right() <= _width; ++cell.x) {
            const Rectangle topRightPixel{cell.right() - 1, cell.y, 1, 1};
            if (!isFree(topRightPixel)) {
                cell.x += cell.width;  // Every candidate that is skipped would hold that pixel too.
            } else if (isFree(cell)) {
                return _cells.emplace_back(cell);
            }
        }
    }
    return std::nullopt;
}

// Borders count as used, since they are part of the cells.
int SheetSpace::used() const {
    double pixels = 0;
    for (const Rectangle& cell : _cells) pixels += cell.width * cell.height;
    return toInt32(pixels);
}

bool SheetSpace::isFree(const Rectangle& area) const {
    return std::ranges::none_of(_cells, [&](const Rectangle& cell) { return cell.intersects(area); });
}

}  // namespace game
