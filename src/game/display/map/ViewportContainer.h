#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// Content that is larger than its window. It scrolls by moving within its parent, whose origin is the window's corner.
class ViewportContainer : public Sprite {
public:
    ViewportContainer(double viewportWidth, double viewportHeight, DisplayObject* view);

    double viewportWidth() const { return _viewport.x; }
    double viewportHeight() const { return _viewport.y; }
    /// The scaled size of the whole content.
    void setViewSize(double width, double height) { _viewSize = {width, height}; }

    /// The position that puts a point of the view's own units in the middle, as far as the content's edges allow.
    Point getScrollPoint(Point point) const;

protected:
    DisplayObject* view() const { return _view; }

private:
    Point _viewport;
    Ref<DisplayObject> _view;
    Point _viewSize;
};

}  // namespace game
