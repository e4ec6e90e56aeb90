#pragma once

#include "game/view/ui/Pieces.h"
#include "platform/display/QuadBatch.h"

namespace game {

/// Lines that are centred on the borders of a table's cells.
class Grid : public QuadBatch {
public:
    Grid(int rows, int columns, double cellWidth, double cellHeight, std::uint32_t color, double lineWidth = 1) {
        for (int column = 0; column <= columns; ++column)
            $quad(lineWidth, rows * cellHeight, color).x(column * cellWidth - lineWidth / 2).addToBatch(this);
        for (int row = 0; row <= rows; ++row)
            $quad(columns * cellWidth, lineWidth, color).y(row * cellHeight - lineWidth / 2).addToBatch(this);
    }
};

}  // namespace game
