/*
 * Composes the map between two rectangles out of simpler maps, and inverts a map or finds a mapped
 * rectangle's bounds straight from the coefficients.
 */
#include "platform/display/geometry/Matrix.h"

#include <algorithm>
#include <limits>

namespace platform {

Matrix Matrix::mapping(const Rectangle& from, const Rectangle& to) {
    // The corner of `from` goes to the origin first, as scaling works about the origin: from x 10,
    // width 20 to x 0, width 40, the point 15 goes to 5 and then to 10.
    return translation(-from.x, -from.y)
        .then(scaling(to.width / from.width, to.height / from.height))
        .then(translation(to.x, to.y));
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        const double nowhere = std::numeric_limits<double>::quiet_NaN();
        return translation(nowhere, nowhere);
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Rectangle Matrix::boundsOf(const Rectangle& rectangle) const {
    // Built from the two sides, not from four corners, so that a size does not depend on the position by rounding.
    const Point corner = apply(rectangle.topLeft());
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // A side that points left or up moves the corner: with c = 0, a = -1 and width 10 make
    // across.x -10, so x drops by 10 and the width stays 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace platform
