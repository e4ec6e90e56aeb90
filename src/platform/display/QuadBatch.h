#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class Quad;

/// Many quads and images as one light object. Each is copied as it is at that moment, with its position and alpha.
class QuadBatch : public DisplayObject {
public:
    void addQuad(const Quad* quad);
    /// Images keep their texture and smoothing; those of one sheet are drawn in one call.
    void addImage(const Quad* image) { addQuad(image); }
    void reset() { _batched.clear(); }
    int numQuads() const { return static_cast<int>(_batched.size()); }
    /// The copy that was taken of a quad.
    const Facet& facetAt(int index) const { return _batched.at(index).facet; }

    void dispose() override;

protected:
    Rectangle contentBounds(const Matrix& matrix) const override;
    void paintContent(Painter& painter, const PaintState& state) override;

private:
    struct BatchedQuad {
        Facet facet;
        Matrix matrix;
        float alpha;
        BlendMode blendMode;
    };

    std::vector<BatchedQuad> _batched;
};

}  // namespace platform
