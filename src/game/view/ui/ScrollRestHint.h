#pragma once

#include "game/view/ui/ScrollList.h"
#include "orvel/core/Orvel.h"

namespace game {

/// Something that shows once a list has stood still for a second, and hides when it moves again.
class ScrollRestHint : public ActorSprite {
protected:
    explicit ScrollRestHint(ScrollList* list) : _list(list) { setUpdateFunc(this, &ScrollRestHint::watch); }

    virtual void show() = 0;
    virtual void hide() = 0;

private:
    void watch(double seconds);
    void waitForScroll();

    WeakRef<ScrollList> _list;
    double _lastScrollPosition = 0;
    double _stopTime = 0;
};

}  // namespace game
