#include "game/display/map/ViewportContainer.h"

namespace game {

ViewportContainer::ViewportContainer(double viewportWidth, double viewportHeight, DisplayObject* view)
    : _viewport{viewportWidth, viewportHeight}, _view(view), _viewSize{view->width(), view->height()} {
    addChild(view);
}

Point ViewportContainer::getScrollPoint(Point point) const {
    // Content smaller than the window stays at its left or top edge.
    const auto scroll = [](double middle, double window, double content) {
        return std::min(std::max(window / 2 - middle, window - content), 0.0);
    };
    return {scroll(point.x * _view->scaleX(), _viewport.x, _viewSize.x),
            scroll(point.y * _view->scaleY(), _viewport.y, _viewSize.y)};
}

}  // namespace game
