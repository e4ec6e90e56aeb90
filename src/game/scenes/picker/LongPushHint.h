#pragma once

#include "game/view/ui/ScrollList.h"
#include "orvel/animation/OJuggler.h"
#include "orvel/core/ActorSprite.h"
#include "platform/text/TextField.h"

namespace game {

/// Tells of the long press whenever a list has been at rest for a second.
class LongPushHint : public ActorSprite {
public:
    LongPushHint(ScrollList* list, OJuggler* clock);

private:
    void watch(double seconds);
    void waitForScroll();
    void show();
    void hide();

    WeakRef<ScrollList> _list;
    Ref<OJuggler> _clock;
    Ref<TextField> _hintText;
    double _lastScrollPosition = 0;
    double _stopTime = 0;
};

}  // namespace game
