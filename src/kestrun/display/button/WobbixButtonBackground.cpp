/*
 * Paints a button face back to front from nested rectangles, so that the outer two stay visible
 * only as thin borders around a pale upper half and a graded lower half.
 */
#include "kestrun/display/button/WobbixButtonBackground.h"

#include "kestrun/display/util/QuadBatchUtil.h"
#include "kestrun/display/util/QuadUtil.h"

namespace kestrun {

WobbixButtonBackground::WobbixButtonBackground(int width, int height) {
    const Rectangle outer = Rectangle::fromEdges(0, 0, width, height);
    const Rectangle inner = outer.inflated(-BOADER_SIZE, -BOADER_SIZE);
    // For 100 by 40 the body is 92 by 32 at (4, 4), each half 16 high.
    const Rectangle body = inner.inflated(-BOADER_SIZE, -BOADER_SIZE);
    const double half = body.height / 2;

    addQuad(QuadUtil::createFromRectangle(outer, OUT_BOADER_COLOR));
    addQuad(QuadUtil::createFromRectangle(inner, IN_BOADER_COLOR));
    addQuad(QuadUtil::createFromRectangle({body.x, body.y, body.width, half}, 0xF5F7BA));
    QuadBatchUtil::addQuads(this, QuadUtil::createMultipleVerticalGradations(
                                      body.width, half, {0xFFDD59, 0xFFD71E, 0xFFFF8F}, body.x, body.y + half));
}

}  // namespace kestrun
