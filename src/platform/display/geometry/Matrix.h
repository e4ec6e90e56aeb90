#pragma once

#include "platform/display/geometry/Point.h"
#include "platform/display/geometry/Rectangle.h"

namespace platform {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Stretches one rectangle over another.
    static Matrix mapping(const Rectangle& from, const Rectangle& to);

    /// This map followed by `outer`.
    Matrix then(const Matrix& outer) const {
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                tx * outer.a + ty * outer.c + outer.tx,
                tx * outer.b + ty * outer.d + outer.ty};
    }
    /// A map that flattens the plane has no inverse; what this returns for it sends every point to not-a-number.
    Matrix inverted() const;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle round the mapped one.
    Rectangle boundsOf(const Rectangle& rectangle) const;

    bool isUpright() const { return b == 0 && c == 0; }
    /// By how much lengths grow, on average.
    double meanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform
