#pragma once

#include "kestrun/display/button/SpriteButton.h"

namespace kestrun {

/// A button that lies in a shadow while held, which also darkens a face made of plain quads.
class SpriteButtonDownDark : public SpriteButton {
public:
    explicit SpriteButtonDownDark(Ref<Sprite> upSprite = make<Sprite>());

private:
    void showShadow();

    Ref<Quad> _shadow;
};

}  // namespace kestrun
