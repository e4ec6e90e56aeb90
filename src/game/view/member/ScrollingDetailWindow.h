#pragma once

#include "game/view/ui/FramedWindow.h"

namespace game {

/// A frame whose whole inside scrolls, for a creature's status or a job's page.
class ScrollingDetailWindow : public FramedWindow {
public:
    static constexpr double WIDTH = 290;

    explicit ScrollingDetailWindow(double height) : FramedWindow(WIDTH, height) {
        scrollContainer = addChild(make<ScrollList>(Rectangle{0, 4, WIDTH, height - 8}));
        scrollContainer->setScrollBarsVisible(false);
    }

    Ref<ScrollList> scrollContainer;
};

}  // namespace game
