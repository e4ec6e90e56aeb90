/*
 * Keeps weak references to what waits for an owner and cancels those still alive.
 */
#include "platform/core/Owner.h"

#include <utility>

#include "platform/core/Runtime.h"

namespace platform {

void Owner::own(std::weak_ptr<Binding> binding) const {
    // Expired entries are swept only when the vector is full, which spares a scan on each call.
    if (_bindings.size() == _bindings.capacity()) {
        std::erase_if(_bindings, [](const auto& owned) { return owned.expired(); });
        _bindings.reserve(_bindings.size() * 2);
    }
    _bindings.push_back(std::move(binding));
}

void Owner::cancelBindings() {
    // A cancel() may add bindings, so the list is moved out before each pass and checked again.
    while (!_bindings.empty()) {
        for (const auto& owned : std::exchange(_bindings, {}))
            if (const auto binding = owned.lock()) binding->cancel();
    }
}

void bindTo(const Owner* owner, std::weak_ptr<Binding> binding) {
    if (!owner) owner = Runtime::find();
    if (owner) owner->own(std::move(binding));
}

}  // namespace platform
