/*
 * Layers the window frame from back to front: a grey quad over the full size that stays visible as
 * a border, then two header halves and the body.
 */
#include "kestrun/display/dialog/WindowView.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/display/util/QuadBatchUtil.h"
#include "kestrun/display/util/QuadUtil.h"

namespace kestrun {

WindowView::WindowView(double width, double height) {
    constexpr double BORDER = 2;
    constexpr double HALF_HEADER = 21;
    // The header halves meet at y = 23 and the body starts at 44, which equals DrawnWindow's
    // HEADER_HEIGHT.
    constexpr double SEAM = BORDER + HALF_HEADER;
    constexpr double BODY_TOP = SEAM + HALF_HEADER;
    const double inner = width - 2 * BORDER;

    $(make<Quad>(width, height, 0x666666)).addToBatch(this);
    QuadBatchUtil::addQuads(this, QuadUtil::createMultipleVerticalGradations(
                                      inner, HALF_HEADER, {0xFFFFCE, 0xFFDA67, 0xFF8800}, BORDER, BORDER, {5, 8}));
    $(QuadUtil::createVerticalGradation(inner, HALF_HEADER, 0xFF8800, 0xFFA801)).pos(BORDER, SEAM).addToBatch(this);
    // Covers the seam from y = 21 to 25 in 0xFF8800, the colour both halves share.
    $(make<Quad>(inner, 4, 0xFF8800)).pos(BORDER, SEAM - 2).addToBatch(this);
    QuadBatchUtil::addQuads(
        this, QuadUtil::createMultipleVerticalGradations(inner, height - BODY_TOP - BORDER,
                                                         {0xFFFFFF, 0xFFFFFF, 0xFFFFC5, 0xFFED6C}, BORDER, BODY_TOP));
}

}  // namespace kestrun
