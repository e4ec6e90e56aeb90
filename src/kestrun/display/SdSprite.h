#pragma once

#include <string_view>

#include "kestrun/Prelude.h"
#include "platform/display/Sprite.h"

namespace kestrun {

/// The base of the kit's own sprites, with short names for the signals that they follow.
class SdSprite : public Sprite {
public:
    Signal<>& sigAdded() { return signals().added; }
    Signal<>& sigRemoved() { return signals().removed; }
    Signal<>& sigAddedToStage() { return signals().addedToStage; }
    Signal<>& sigRemovedFromStage() { return signals().removedFromStage; }
    Signal<const TouchEvent&>& sigGpuTouch() { return signals().touch; }

    /// Does nothing when no child has that name.
    void removeChildByName(std::string_view name, bool dispose = false) {
        if (DisplayObject* child = getChildByName(name)) removeChild(child, dispose);
    }
};

}  // namespace kestrun
