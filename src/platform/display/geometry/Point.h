/*
 * A pair of doubles with vector arithmetic, serving for positions and offsets alike; the operators
 * return new points and leave their operands unchanged.
 */
#pragma once

#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point point, double factor) { return {point.x * factor, point.y * factor}; }
    bool operator==(const Point&) const = default;
};

}  // namespace platform
