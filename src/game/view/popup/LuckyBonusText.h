#pragma once

#include "game/display/Kit.h"
#include "orvel/core/ActorSprite.h"

namespace game {

/// The running lucky bonus and its time left, right-aligned in 214 by 30. It is empty while none runs.
class LuckyBonusText : public ActorSprite {
public:
    LuckyBonusText();

    void update(double dt) override;

private:
    void refresh();

    Ref<TextField> _text;
};

}  // namespace game
