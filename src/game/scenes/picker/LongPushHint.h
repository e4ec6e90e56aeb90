#pragma once

#include "game/view/ui/ScrollRestHint.h"
#include "orvel/animation/OJuggler.h"
#include "orvel/core/ActorSprite.h"
#include "platform/text/TextField.h"

namespace game {

/// Tells of the long press whenever a list has been at rest for a second.
class LongPushHint : public ScrollRestHint {
public:
    LongPushHint(ScrollList* list, OJuggler* clock);

private:
    void show() override;
    void hide() override;

    Ref<OJuggler> _clock;
    Ref<TextField> _hintText;
};

}  // namespace game
