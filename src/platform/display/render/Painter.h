#pragma once

#include <functional>

#include "platform/display/geometry/Matrix.h"
#include "platform/display/render/DrawList.h"

namespace platform {

class DisplayObject;

/// What an object has gathered from its ancestors and itself by the time it is painted.
struct PaintState {
    /// From the object's coordinates to pixels of the picture.
    Matrix matrix;
    float alpha = 1;
    BlendMode blendMode = BlendMode::NORMAL;

    /// The state of something inside.
    PaintState nested(const Matrix& placement, float ownAlpha, BlendMode ownMode) const {
        return {placement.then(matrix), alpha * ownAlpha, ownMode == BlendMode::AUTO ? blendMode : ownMode};
    }
};

/// Walks the display tree and fills a draw list. It makes no graphics calls itself.
class Painter {
public:
    /// Turns a list into pixels; needed for filters and for masks that are no upright rectangle.
    using Rasterizer = std::function<Bitmap(const DrawList&)>;

    /// `isStill`: a single picture is wanted, so nothing may be left soft for being in motion.
    explicit Painter(DrawList& list, Rasterizer rasterizer = {}, bool isStill = false);

    /// Paints an object with everything in it, given the state of its parent.
    void paint(DisplayObject& object, const PaintState& parent);
    /// The same with the object's own state, which replaces its position, alpha and visibility.
    void paintInPlace(DisplayObject& object, const PaintState& state);
    void add(const Facet& facet, const PaintState& state);

    /// The pixels that can be painted at the moment.
    const Rectangle& clip() const { return _clip; }
    void narrowClip(const Rectangle& pixels) { _clip = _clip.intersection(pixels.rounded()); }
    bool isStill() const { return _isStill; }

private:
    DrawList::Batch& batchFor(const Facet& facet, BlendMode blendMode);
    void paintWithEffects(DisplayObject& object, const PaintState& state);
    bool paintFilteredPicture(DisplayObject& object, const PaintState& state);
    void paintThroughLayer(DisplayObject& object, const PaintState& state, DisplayObject* shapedMask);

    DrawList& _list;
    Rasterizer _rasterizer;
    Rectangle _clip;
    bool _isStill;
};

}  // namespace platform
