/*
 * Draws the box behind the native field: a black quad of full size, then a white one over it that
 * is BOADER_SIZE smaller on each side, so the black left showing is the frame.
 */
#include "kestrun/native/XStageText.h"

#include "kestrun/display/util/QuadUtil.h"

namespace kestrun {

XStageText::XStageText(std::string text, int fontSize, int width, int height)
    : AbstractXStageText(std::move(text), fontSize, width, height, /*editable=*/true) {
    const Rectangle frame = Rectangle::fromEdges(0, 0, width, height);
    addChild(QuadUtil::createFromRectangle(frame, 0x000000));
    addChild(QuadUtil::createFromRectangle(frame.inflated(-BOADER_SIZE, -BOADER_SIZE), 0xFFFFFF));
}

}  // namespace kestrun
