#pragma once

#include "kestrun/display/button/SpriteButton.h"

namespace kestrun {

/// The standard button: it darkens and shrinks while held.
class ExSpriteButton : public SpriteButton {
public:
    explicit ExSpriteButton(Ref<Sprite> upSprite = make<Sprite>()) : SpriteButton(std::move(upSprite)) {
        addDownBehaviorChangeColor2(0.6);
        addDownBehaviorSmall();
    }
};

}  // namespace kestrun
