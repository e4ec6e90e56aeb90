#pragma once

#include <cstdint>
#include <functional>

#include "kestrun/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"

namespace kestrun {

/// A change of colour for the images, sliced images and texts of a subtree. Plain quads keep theirs.
/// Channels drop their fractions, so dividing undoes multiplying only nearly: white comes back exactly.
class Tint {
public:
    static Tint to(std::uint32_t color);
    static Tint multipliedBy(double factor);
    static Tint dividedBy(double divisor);

    /// To the object if it has such a colour, else to everything inside it.
    void applyTo(DisplayObject* object) const;

private:
    explicit Tint(std::function<std::uint32_t(std::uint32_t)> change) : _change(std::move(change)) {}

    std::function<std::uint32_t(std::uint32_t)> _change;
};

inline void setColorAllChildren(DisplayObjectContainer* container, std::uint32_t color) {
    Tint::to(color).applyTo(container);
}

inline void multiplyColorAllChildren(DisplayObjectContainer* container, double factor) {
    Tint::multipliedBy(factor).applyTo(container);
}

inline void devideColorAllChildren(DisplayObjectContainer* container, double divisor) {
    Tint::dividedBy(divisor).applyTo(container);
}

}  // namespace kestrun
