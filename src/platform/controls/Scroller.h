#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ScrollAxis.h"
#include "platform/display/Stage.h"

namespace platform {

/// AUTO scrolls when the content is larger than the view; ON also lets smaller content be pulled and spring back.
enum class ScrollPolicy { AUTO, ON, OFF };

struct ScrollerSignalSet : ControlsControlSignalSet {
    /// The finger began and ended dragging.
    Member<> beginInteraction{this};
    Member<> endInteraction{this};
    /// The position changed.
    Member<> scroll{this};
    Member<> scrollStart{this};
    Member<> scrollComplete{this};
};

/// A clipped view whose children scroll by finger, with inertia, and by wheel. Touches still reach the children.
/// It scrolls by moving its pivot and its clip rectangle together, so those two are not to be set.
class Scroller : public Control, public WheelTarget {
public:
    /// A position is kept within 0 and the maximum that the content allows at that moment.
    double horizontalScrollPosition() const { return _horizontal.axis.position(); }
    double verticalScrollPosition() const { return _vertical.axis.position(); }
    void setHorizontalScrollPosition(double position) { jump(_horizontal, position); }
    void setVerticalScrollPosition(double position) { jump(_vertical, position); }
    double maxHorizontalScrollPosition() const { return maximumPosition().x; }
    double maxVerticalScrollPosition() const { return maximumPosition().y; }

    void setHorizontalScrollPolicy(ScrollPolicy policy) { _horizontal.policy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { _vertical.policy = policy; }
    /// Bars show while the content moves, unless they are switched off.
    void setScrollBarsVisible(bool visible) { _showsBars = visible; }
    bool isScrolling() const { return _isScrolling; }

    ScrollerSignalSet& signals() { return signalsAs<ScrollerSignalSet>(); }
    DisplayObject* hitTest(Point local) override;
    bool turnWheel(double notches) override;

protected:
    explicit Scroller(std::unique_ptr<ScrollerSignalSet> signalSet = std::make_unique<ScrollerSignalSet>());

    /// The right and bottom edges of the content; by default those of the children.
    virtual Point contentSize() const;
    /// Called when the position has changed, before the listeners.
    virtual void onScrolled() {}
    void layOut() override;
    void passTime(double seconds) override;
    Rectangle contentBounds(const Matrix& matrix) const override { return matrix.boundsOf(view()); }
    void paintContent(Painter& painter, const PaintState& state) override;
    /// The part of the content that shows.
    Rectangle view() const { return area().translated({pivotX(), pivotY()}); }

private:
    struct Direction {
        ScrollAxis axis;
        ScrollPolicy policy = ScrollPolicy::AUTO;
        /// How far the finger had gone when the content began to follow it.
        std::optional<double> dragOrigin;

        bool canScroll() const;
        /// `travel` is the way of the finger since it came down.
        void follow(double travel);
    };

    void onTouch(const TouchEvent& event);
    void letGo();
    bool isDragged() const { return _horizontal.dragOrigin || _vertical.dragOrigin; }
    void measure();
    void jump(Direction& direction, double position);
    void showPosition();
    Point maximumPosition() const;
    void paintBars(Painter& painter, const PaintState& state) const;

    Direction _horizontal;
    Direction _vertical;
    bool _showsBars = true;
    bool _isScrolling = false;
    double _barAlpha = 0;
};

/// A scroller for any children, which are added and removed as in every container.
class ScrollContainer : public Scroller {};

}  // namespace platform
