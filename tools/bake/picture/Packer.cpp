/*
 * Places boxes in rows by writing x and y into them through pointers. The tight variant only picks
 * the order and the row width, and leaves the caller's vector in its own order.
 */
#include "bake/picture/Packer.h"

#include <algorithm>
#include <cmath>

namespace bake {

PackedBox packInRows(const std::vector<PackedBox*>& boxes, int rowWidth) {
    PackedBox bounds;
    int x = 0;
    int rowTop = 0;
    for (PackedBox* box : boxes) {
        // With x > 0 a box wider than the row still gets a row of its own, without an empty one
        // before it.
        if (x > 0 && x + box->width > rowWidth) {
            x = 0;
            // The next row starts below the tallest box so far: after 6 by 4, a 5 by 3 box at row
            // width 10 goes to (0, 4).
            rowTop = bounds.height;
        }
        box->x = x;
        box->y = rowTop;
        x += box->width;
        bounds.width = std::max(bounds.width, x);
        bounds.height = std::max(bounds.height, rowTop + box->height);
    }
    return bounds;
}

PackedBox packTightly(std::vector<PackedBox>& boxes) {
    std::vector<PackedBox*> tallestFirst;
    double area = 0;
    int widest = 0;
    for (PackedBox& box : boxes) {
        tallestFirst.push_back(&box);
        area += static_cast<double>(box.width) * box.height;
        widest = std::max(widest, box.width);
    }
    // Equal heights keep their given order, so the same input gives the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, &PackedBox::height);
    return packInRows(tallestFirst, std::max(widest, static_cast<int>(std::sqrt(area))));
}

}  // namespace bake
