#pragma once

#include "game/model/Prelude.h"
#include "platform/controls/Scroller.h"

namespace game {

/// A view that scrolls up and down only, and can stack its rows. Buttons in it are of the kinds that end in ES.
class ScrollList : public ScrollContainer {
public:
    explicit ScrollList(const Rectangle& area) {
        setPosition(area.x, area.y);
        setSize(area.width, area.height);
        setHorizontalScrollPolicy(ScrollPolicy::OFF);
    }

    /// Puts a row at `nextY`, centred unless an x is given. The next one goes `pitch` lower.
    template <class T>
    Ref<T> addRow(Ref<T> row, double pitch, std::optional<double> x = {}) {
        row->setPosition(x.value_or((width() - row->width()) / 2), nextY);
        nextY += pitch;
        return addChild(row);
    }

    /// Disposes of the rows, and starts again at the top.
    void clear() {
        removeChildren(0, -1, true);
        nextY = 0;
        setVerticalScrollPosition(0);
    }

    /// Add to it for a gap. The list scrolls at least this far.
    double nextY = 0;
    /// When it is set the rows are not measured, and need not exist yet.
    std::optional<double> contentHeight;

protected:
    Point contentSize() const override {
        if (contentHeight) return {0, *contentHeight};
        const Point ofChildren = ScrollContainer::contentSize();
        return {ofChildren.x, std::max(ofChildren.y, nextY)};
    }
};

}  // namespace game
