/*
 * Keeps everything that is drawn in one facet, which painting hands over whole.
 */
#include "platform/display/Quad.h"

#include "platform/display/render/Painter.h"

namespace platform {

Quad::Quad(double width, double height, std::uint32_t color) {
    _facet.area = {0, 0, width, height};
    _facet.setColor(color);
}

void Quad::setVertexAlpha(int corner, double alpha) {
    // An alpha of 1.5 is stored as 1; a corner outside the range throws.
    _facet.corners.at(corner).alpha = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
}

void Quad::paintContent(Painter& painter, const PaintState& state) {
    painter.add(_facet, state);
}

}  // namespace platform
