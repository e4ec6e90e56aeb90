#pragma once

#include "game/hint/layout/HintContent.h"
#include "game/view/ui/Pieces.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// The frame in which a hint page scrolls. Disposing it disposes the page.
class HintWindow : public Sprite {
public:
    static constexpr int WIDTH = 300;

    HintWindow(int height, Ref<HintContent> page)
        : winBg($window(WIDTH, height).addTo(this)),
          scrollContainer(addChild(make<ScrollList>(Rectangle(3, 4, WIDTH, height - 8)))),
          content(scrollContainer->addChild(std::move(page))) {}

    const Ref<Scale9Image> winBg;
    const Ref<ScrollList> scrollContainer;
    const Ref<HintContent> content;
};

}  // namespace game
