#pragma once

#include <vector>

namespace bake {

struct PackedBox {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

/// Places boxes from left to right in their order, starting a new row at `rowWidth`. Gives the box around them all.
PackedBox packInRows(const std::vector<PackedBox*>& boxes, int rowWidth);

/// Places boxes without overlap in a roughly square area, which it gives.
PackedBox packTightly(std::vector<PackedBox>& boxes);

}  // namespace bake
