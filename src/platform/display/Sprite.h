#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

/// The plain container.
class Sprite : public DisplayObjectContainer {
public:
    /// Marks the sprite as at rest. Every frame is batched and an unchanged one is never redrawn, so a flattened sprite
    /// needs no cache of its own and goes on showing its children as they are.
    void flatten();
    void unflatten() { _isFlat = false; }
    bool isFlattened() const { return _isFlat; }

private:
    bool _isFlat = false;
};

}  // namespace platform
