/*
 * Passes false for the base's editable flag and lets the caller choose the padding. The setters
 * only store it and do not touch a field that is already up; refreshStageText creates a new one.
 */
#pragma once

#include "kestrun/native/AbstractXStageText.h"

namespace kestrun {

/// Read-only native text, without a background.
class XStaticStageText : public AbstractXStageText {
public:
    XStaticStageText(std::string text, int fontSize, int width, int height)
        : AbstractXStageText(std::move(text), fontSize, width, height, /*editable=*/false) {}

    void setPaddingWidth(double padding) { _padding.x = padding; }
    void setPaddingHeight(double padding) { _padding.y = padding; }

protected:
    double paddingWidth() const override { return _padding.x; }
    double paddingHeight() const override { return _padding.y; }

private:
    // x is the inset at the left and right, y the one at the top and bottom.
    Point _padding;
};

}  // namespace kestrun
