/*
 * Keeps a position and a size, and works out the right and bottom edges at each call. Operations
 * that combine rectangles compare edges and go back through fromEdges(), returning a new
 * rectangle. Nothing here keeps a size from being negative; isEmpty() counts such a size as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/geometry/Point.h"

namespace platform {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a not-a-number size counts as empty too.
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones outside.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool contains(const Rectangle& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }

    /// All zero when the two lie apart.
    Rectangle intersection(const Rectangle& other) const {
        const Rectangle shared = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                           std::min(bottom(), other.bottom()));
        // Rectangles that just touch share a strip of zero width or height, which is kept with its
        // position but is empty, so intersects() is false for them.
        return shared.width < 0 || shared.height < 0 ? Rectangle{} : shared;
    }
    Rectangle united(const Rectangle& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    /// Grown by the given distances on each side.
    Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
    Rectangle translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rectangle scaled(double factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    /// With each edge moved to the nearest whole number.
    Rectangle rounded() const {
        // Rounds the edges and not the size, so rectangles with a common edge keep it: x 0.4 and
        // width 1.2 become 0 and 2, since the right edge 1.6 goes to 2.
        return fromEdges(std::round(x), std::round(y), std::round(right()), std::round(bottom()));
    }

    bool operator==(const Rectangle&) const = default;
};

/// The smallest rectangle round the bounds of all items.
Rectangle unionOf(const auto& items, const Rectangle& whenNone, auto boundsOf) {
    // Starts without a value and not with a zero rectangle, as united() would stretch the result
    // to that one's corner at the origin.
    std::optional<Rectangle> total;
    for (const auto& item : items) total = total ? total->united(boundsOf(item)) : boundsOf(item);
    return total.value_or(whenNone);
}

}  // namespace platform
