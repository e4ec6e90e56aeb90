#pragma once

#include "platform/display/Colorable.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// A rectangle of colour. Its corners are 0 top left, 1 top right, 2 bottom left and 3 bottom right.
class Quad : public DisplayObject, public Colorable {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    /// Reads corner 0 and sets all four.
    std::uint32_t color() const override { return vertexColor(0); }
    void setColor(std::uint32_t color) override { _facet.setColor(color); }

    std::uint32_t vertexColor(int corner) const { return _facet.corners.at(corner).color; }
    void setVertexColor(int corner, std::uint32_t color) { _facet.corners.at(corner).color = color; }
    double vertexAlpha(int corner) const { return _facet.corners.at(corner).alpha; }
    void setVertexAlpha(int corner, double alpha);

    const Facet& facet() const { return _facet; }

protected:
    Rectangle contentBounds(const Matrix& matrix) const override { return matrix.boundsOf(_facet.area); }
    void paintContent(Painter& painter, const PaintState& state) override;

    Facet _facet;
};

}  // namespace platform
