#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Owner.h"

namespace platform {

/// A typed list of listeners, run oldest first. A listener takes all of the signal's values or none:
///     button->sigPush.add(this, &ShopScene::onBuy);
///     record.sigGold.add(this, [this](int gold) { show(gold); });
/// One added during a dispatch hears the next one; one removed during a dispatch is not called any more.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}  // Listeners follow one sender: a copy starts without any.
    Signal& operator=(const Signal&) { return *this; }
    ~Signal() = default;

    /// Adding the same method of the same owner again changes nothing.
    template <class Self, class Handler>
    void add(Self* owner, Handler handler) {
        insert({owner, handler}, asHandler<Args...>(owner, handler), false);
    }
    template <class Self, class Handler>
    void addOnce(Self* owner, Handler handler) {
        insert({owner, handler}, asHandler<Args...>(owner, handler), true);
    }
    /// The priority forms of add() and addOnce(), for listeners that declare one. A priority does not move a listener:
    /// they still run oldest first, and a listener added again keeps its place.
    template <class Self, class Handler>
    void addWithPriority(Self* owner, Handler handler, [[maybe_unused]] int priority = 0) {
        add(owner, std::move(handler));
    }
    template <class Self, class Handler>
    void addOnceWithPriority(Self* owner, Handler handler, [[maybe_unused]] int priority = 0) {
        addOnce(owner, std::move(handler));
    }
    template <class Handler>
        requires(!std::is_pointer_v<Handler>)
    void addWithPriority(Handler handler, [[maybe_unused]] int priority = 0) {
        add(std::move(handler));
    }
    template <class Handler>
        requires(!std::is_pointer_v<Handler>)
    void addOnceWithPriority(Handler handler, [[maybe_unused]] int priority = 0) {
        addOnce(std::move(handler));
    }
    /// For a listener that captures no `this`: it lasts as long as the signal, or the run.
    template <class Handler>
    void add(Handler handler) {
        add(static_cast<Owner*>(nullptr), std::move(handler));
    }
    template <class Handler>
    void addOnce(Handler handler) {
        addOnce(static_cast<Owner*>(nullptr), std::move(handler));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void remove(const Owner* owner, Method method) {
        removeIf([id = HandlerId(owner, method)](const Slot& slot) { return slot.id == id; });
    }
    /// Removes every listener of that owner, lambdas included.
    void remove(const Owner* owner) {
        removeIf([owner](const Slot& slot) { return slot.id.owner() == owner; });
    }
    void removeAll() {
        removeIf([](const Slot&) { return true; });
    }

    int numListeners() const {
        return static_cast<int>(std::ranges::count_if(_slots, [](const auto& slot) { return slot->listening(); }));
    }

    void dispatch(Args... args) {
        if (_slots.empty()) return;
        prune();
        for (const auto slots = _slots; const auto& slot : slots) {
            if (!slot->listening()) continue;
            slot->spent = slot->once;
            (*slot)(args...);
            if (slot->once) slot->cancel();
        }
    }

private:
    struct Slot : BoundFunction<Args...> {
        using BoundFunction<Args...>::BoundFunction;
        bool listening() const { return !spent && !this->cancelled(); }

        HandlerId id;
        bool once = false;
        bool spent = false;
    };

    void insert(HandlerId id, std::function<void(Args...)> function, bool once) {
        prune();
        for (const auto& slot : _slots) {
            if (!id.isMethod() || slot->id != id) continue;
            if (slot->once == once) return;
            throw IllegalOperationError(
                "You cannot addOnce() then add() the same listener without removing the relationship first.");
        }
        auto slot = std::make_shared<Slot>(std::move(function));
        slot->id = id;
        slot->once = once;
        bindTo(id.owner(), slot);
        _slots.push_back(std::move(slot));
    }
    void removeIf(auto matches) {
        for (const auto slots = _slots; const auto& slot : slots)
            if (matches(*slot)) slot->cancel();
        prune();
    }
    void prune() {
        std::erase_if(_slots, [](const auto& slot) { return !slot->listening(); });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace platform
