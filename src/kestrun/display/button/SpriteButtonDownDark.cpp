/*
 * Lays a translucent black quad over the face while the button is held.
 */
#include "kestrun/display/button/SpriteButtonDownDark.h"

#include "kestrun/display/util/QuadUtil.h"

namespace kestrun {

SpriteButtonDownDark::SpriteButtonDownDark(Ref<Sprite> upSprite) : SpriteButton(std::move(upSprite)) {
    sigDown.add(this, &SpriteButtonDownDark::showShadow);
    sigUp.add(this, [this] { _shadow->removeFromParent(); });
}

void SpriteButtonDownDark::showShadow() {
    // Made at the first press, when the face has its size, and then reused at that size.
    if (!_shadow) _shadow = QuadUtil::createFromRectangle({0, 0, buttonWidth(), buttonHeight()}, 0x000000, 0.3);
    addChild(_shadow);
}

}  // namespace kestrun
