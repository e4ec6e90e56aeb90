/*
 * Each call to `flatten` sends the signal, even when the sprite is already flat.
 */
#include "platform/display/Sprite.h"

namespace platform {

void Sprite::flatten() {
    _isFlat = true;
    signals().flatten.dispatch();
}

}  // namespace platform
