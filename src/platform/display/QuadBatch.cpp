/*
 * Stores copies of quads and paints them in the order they were added, without keeping a link to
 * the originals.
 */
#include "platform/display/QuadBatch.h"

#include "platform/display/Quad.h"
#include "platform/display/render/Painter.h"

namespace platform {

void QuadBatch::addQuad(const Quad* quad) {
    // The quad must not be null, as it is read at once.
    _batched.push_back(
        {quad->facet(), quad->transformationMatrix(), static_cast<float>(quad->alpha()), quad->blendMode()});
}

void QuadBatch::dispose() {
    reset();
    DisplayObject::dispose();
}

Rectangle QuadBatch::contentBounds(const Matrix& matrix) const {
    return unionOf(_batched, matrix.boundsOf({}),
                   [&](const BatchedQuad& quad) { return quad.matrix.then(matrix).boundsOf(quad.facet.area); });
}

void QuadBatch::paintContent(Painter& painter, const PaintState& state) {
    // The copied matrix, alpha and blend mode are nested in the batch's own state, so moving the
    // batch moves its quads.
    for (const BatchedQuad& quad : _batched)
        painter.add(quad.facet, state.nested(quad.matrix, quad.alpha, quad.blendMode));
}

}  // namespace platform
