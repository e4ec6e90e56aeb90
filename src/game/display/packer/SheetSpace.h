#pragma once

#include <optional>
#include <vector>

#include "game/model/Prelude.h"
#include "platform/display/geometry/Rectangle.h"

namespace game {

/// Hands out the cells of a sheet of pixels that never grows.
class SheetSpace {
public:
    SheetSpace(int width, int height, int border);

    /// Reserves the first free cell, from the top left, for an item and the border around it. None when it is full.
    std::optional<Rectangle> reserve(double itemWidth, double itemHeight);

    int border() const { return _border; }
    /// In pixels.
    int area() const { return _width * _height; }
    int used() const;

private:
    bool isFree(const Rectangle& area) const;

    int _width;
    int _height;
    int _border;
    std::vector<Rectangle> _cells;
};

}  // namespace game
