/*
 * Moves a clipped view over its children by driving one `ScrollAxis` for each direction. Touches,
 * the wheel and direct calls change the axes, and `passTime` advances them every frame. All of
 * these but the wheel and the release go on to `showPosition`, which copies the position to the
 * pivot and the clip rectangle and sends the signals; those two wait for the next frame. The
 * content is measured before an axis relies on its maximum, since children can change at any time.
 */
#include "platform/controls/Scroller.h"

#include "platform/display/render/Painter.h"

namespace platform {

namespace {

/// How far the finger goes before the content follows it.
constexpr double DRAG_THRESHOLD = 5;
constexpr double WHEEL_STEP = 48;
constexpr double BAR_THICKNESS = 3;
constexpr double BAR_MARGIN = 2;
constexpr double SHORTEST_BAR = 16;
constexpr double BAR_OPACITY = 0.55;
constexpr double BAR_FADE_SECONDS = 0.5;

/// Where a bar starts along its track, and its length.
std::pair<double, double> barExtent(const ScrollAxis& axis, double viewLength) {
    // The maximum must be above 0, as the position is divided by it. A view of 100 with a maximum
    // of 100 has a track of 96 and a bar of 48; at position 50 the bar starts at 2 + 48 * 0.5 =
    // 26.
    const double track = viewLength - 2 * BAR_MARGIN;
    const double length = std::max(SHORTEST_BAR, track * viewLength / (viewLength + axis.maximum()));
    return {BAR_MARGIN + (track - length) * std::clamp(axis.position() / axis.maximum(), 0.0, 1.0), length};
}

}  // namespace

bool Scroller::Direction::canScroll() const {
    return policy == ScrollPolicy::ON || (policy == ScrollPolicy::AUTO && axis.maximum() > 0);
}

void Scroller::Direction::follow(double travel) {
    if (!dragOrigin && canScroll() && std::abs(travel) > DRAG_THRESHOLD)
        dragOrigin = std::copysign(DRAG_THRESHOLD, travel);
    // Taking off the threshold avoids a jump when the drag starts: a travel of -6 has the origin
    // -5 and scrolls by 1. The sign turns round because content moves against the scroll position.
    if (dragOrigin) axis.dragTo(*dragOrigin - travel);
}

Scroller::Scroller(std::unique_ptr<ScrollerSignalSet> signalSet) : Control(std::move(signalSet), 0, 0) {
    signals().touch.add(this, &Scroller::onTouch);
    // Leaving the stage in the middle of a drag must still free the axes and end the interaction.
    signals().removedFromStage.add(this, &Scroller::letGo);
    setPassesTime(true);
}

Point Scroller::contentSize() const {
    // The container's version is named because the override in this class reports only the view,
    // which would leave nothing to scroll.
    const Rectangle content = DisplayObjectContainer::contentBounds({});
    return {content.right(), content.bottom()};
}

Point Scroller::maximumPosition() const {
    const Point content = contentSize();
    return {std::max(0.0, content.x - area().width), std::max(0.0, content.y - area().height)};
}

void Scroller::measure() {
    const Point maximum = maximumPosition();
    _horizontal.axis.setMaximum(maximum.x);
    _vertical.axis.setMaximum(maximum.y);
}

void Scroller::jump(Direction& direction, double position) {
    measure();
    direction.axis.jumpTo(position);
    showPosition();
}

void Scroller::layOut() {
    measure();
    // Needed even if the position stays, since `showPosition` then returns before it clips to the
    // new size.
    setClipRect(view());
    showPosition();
}

void Scroller::showPosition() {
    const Point position{horizontalScrollPosition(), verticalScrollPosition()};
    // The pivot doubles as the record of the position last shown, so unchanged frames send no
    // signals.
    if (position == view().topLeft()) return;
    setPivot(position.x, position.y);
    // `view` reads the pivot, so the clip rectangle has to follow it.
    setClipRect(view());
    onScrolled();
    const bool isInMotion = _horizontal.axis.isMoving() || _vertical.axis.isMoving();
    // A jump leaves the axis at rest, so it sends `scroll` without `scrollStart`.
    if (isInMotion && !std::exchange(_isScrolling, true)) signals().scrollStart.dispatch();
    signals().scroll.dispatch();
}

DisplayObject* Scroller::hitTest(Point local) {
    if (!admitsTouchAt(local)) return nullptr;
    // A finger that catches flying content means to stop it, not to push what happens to pass under it.
    DisplayObject* hit = _horizontal.axis.isFlying() || _vertical.axis.isFlying() ? nullptr : Control::hitTest(local);
    // Claiming touches that hit no child lets gaps between the children be dragged too.
    return hit ? hit : this;
}

bool Scroller::turnWheel(double notches) {
    measure();
    // The wheel moves the horizontal axis only when the vertical one cannot scroll.
    for (Direction* direction : {&_vertical, &_horizontal}) {
        if (!direction->canScroll()) continue;
        direction->axis.glideBy(notches * WHEEL_STEP);
        return true;
    }
    return false;
}

void Scroller::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::ENDED) return letGo();
    if (touch.phase == TouchPhase::BEGAN) {
        measure();
        _horizontal.axis.grab();
        _vertical.axis.grab();
        return;
    }
    const bool wasDragged = isDragged();
    // Both points are in local coordinates, which shift as the pivot moves, so the start is
    // converted anew each time.
    const Point travel = touch.getLocation(*this) - globalToLocal(touch.startGlobal);
    _horizontal.follow(travel.x);
    _vertical.follow(travel.y);
    if (isDragged() && !wasDragged) signals().beginInteraction.dispatch();
    showPosition();
}

void Scroller::letGo() {
    // Read before the origins are reset. A second call finds none and does not send
    // `endInteraction` again.
    const bool wasDragged = isDragged();
    for (Direction* direction : {&_horizontal, &_vertical}) {
        direction->axis.release();
        direction->dragOrigin.reset();
    }
    if (wasDragged) signals().endInteraction.dispatch();
}

void Scroller::passTime(double seconds) {
    // Content may shrink under a scrolled view at any time.
    if (view().topLeft() != Point{}) measure();
    _horizontal.axis.advance(seconds);
    _vertical.axis.advance(seconds);
    showPosition();
    // Bars stay full during scrolling and then fade in a straight line, to one half after 0.25 s.
    _barAlpha = _isScrolling ? 1 : std::max(0.0, _barAlpha - seconds / BAR_FADE_SECONDS);
    // A held axis counts as moving, so completion waits until the finger is up and both axes have
    // settled.
    if (!_horizontal.axis.isMoving() && !_vertical.axis.isMoving() && std::exchange(_isScrolling, false))
        signals().scrollComplete.dispatch();
}

void Scroller::paintContent(Painter& painter, const PaintState& state) {
    Control::paintContent(painter, state);
    if (_showsBars && _barAlpha > 0) paintBars(painter, state);
}

void Scroller::paintBars(Painter& painter, const PaintState& state) const {
    const auto paintBar = [&](const Rectangle& bar) {
        // Painting happens in content coordinates, so the view's corner is added to keep the bar
        // still on the screen.
        painter.add({bar.translated(view().topLeft())}, state.nested({}, _barAlpha * BAR_OPACITY, BlendMode::AUTO));
    };
    constexpr double INSET = BAR_MARGIN + BAR_THICKNESS;
    // With the policy ON the maximum may be 0, which `barExtent` cannot divide by.
    if (_vertical.canScroll() && _vertical.axis.maximum() > 0) {
        const auto [start, length] = barExtent(_vertical.axis, area().height);
        paintBar({area().width - INSET, start, BAR_THICKNESS, length});
    }
    if (_horizontal.canScroll() && _horizontal.axis.maximum() > 0) {
        const auto [start, length] = barExtent(_horizontal.axis, area().width);
        paintBar({start, area().height - INSET, length, BAR_THICKNESS});
    }
}

}  // namespace platform
