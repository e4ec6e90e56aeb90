#pragma once

#include "bake/figures/Drawings.h"

#include <functional>

namespace bake {

/// Which of a cell's eight neighbours carry its terrain on. A corner counts only when both its sides do.
class TileShape {
public:
    /// `joins` is asked with each neighbour's offset.
    explicit TileShape(const std::function<bool(int dx, int dy)>& joins);

    /// All 47, the most enclosed first.
    static std::vector<TileShape> all();

    bool joins(int dx, int dy) const { return _bits & bitOf(dx, dy); }
    bool isEnclosed() const { return _bits == ALL_BITS; }
    bool hasCorners() const { return joins(-1, -1) || joins(1, -1) || joins(-1, 1) || joins(1, 1); }
    int key() const { return _bits; }

private:
    static constexpr int ALL_BITS = 0b111'101'111;
    static constexpr int bitOf(int dx, int dy) { return 1 << ((dy + 1) * 3 + dx + 1); }

    int _bits = 0;
};

/// A rim's drawing: an island of three by three quarter tiles, and beside it one tile with four inner corners.
constexpr int RIM_WIDTH = 30;
constexpr int RIM_HEIGHT = 18;
/// Where a rim has this colour, the terrain's own texture shows.
constexpr std::uint32_t RIM_FILL = 0xFFFF00FF;

/// The tile of that shape, put together from four quarters of the rim.
Bitmap drawShape(TileShape shape, const Bitmap& rim, const Bitmap& texture);

/// The bits of a wall face's index: the sides on which it ends.
constexpr int FACE_ENDS_LEFT = 1;
constexpr int FACE_ENDS_RIGHT = 2;
constexpr int FACE_SHAPES = 4;

/// The face with its ends outlined in the colour of its top left pixel.
Bitmap drawFace(int ends, Bitmap face);

}  // namespace bake
