#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Something that waits on an owner's behalf: a listener, a delayed call, a suspended coroutine.
class Binding {
public:
    virtual ~Binding() = default;
    /// Ends the wait and frees whatever it holds.
    virtual void cancel() = 0;
};

/// Whoever hands out a callback that uses `this`: the callback ends with its owner.
/// Every Object is one; services derive from it, and a test can keep one on the stack.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}  // A copy is somebody else, and owns nothing yet.
    Owner& operator=(const Owner&) { return *this; }
    ~Owner() { cancelBindings(); }

    void own(std::weak_ptr<Binding> binding) const;
    void cancelBindings();

private:
    mutable std::vector<std::weak_ptr<Binding>> _bindings;
};

/// Ties a binding to its owner, or to the current run when it has none.
void bindTo(const Owner* owner, std::weak_ptr<Binding> binding);

/// A function that can be cancelled at any time, even from within its own call.
template <class... Args>
class BoundFunction : public Binding {
public:
    explicit BoundFunction(std::function<void(Args...)> function) : _function(std::move(function)) {}

    bool cancelled() const { return _cancelled; }
    void cancel() override {
        _cancelled = true;
        if (_calls == 0) _function = nullptr;
    }
    void operator()(Args... args) {
        if (_cancelled) return;
        const Call call(*this);
        _function(args...);
    }

private:
    struct Call {
        explicit Call(BoundFunction& called) : self(called) { ++self._calls; }
        ~Call() {
            if (--self._calls == 0 && self._cancelled) self._function = nullptr;
        }
        BoundFunction& self;
    };

    std::function<void(Args...)> _function;
    int _calls = 0;
    bool _cancelled = false;
};

/// Makes a handler of a callable or a method of `owner` that takes either all of `Args` or nothing.
template <class... Args, class Self, class Handler>
auto asHandler([[maybe_unused]] Self* owner, Handler handler) {
    return [=, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable -> decltype(auto) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::invocable<Handler&, Args...>) {
                return handler(args...);
            } else {
                return handler();
            }
        } else if constexpr (std::invocable<Handler, Self*, Args...>) {
            return (owner->*handler)(args...);
        } else {
            return (owner->*handler)();
        }
    };
}

/// Owner plus method: what a listener is recognised by. A lambda has no method.
class HandlerId {
public:
    HandlerId() = default;
    template <class Handler>
    HandlerId(const Owner* owner, [[maybe_unused]] const Handler& handler) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Handler>) _method = __builtin_bit_cast(Method, handler);
    }

    const Owner* owner() const { return _owner; }
    bool isMethod() const { return _method != Method{}; }
    bool operator==(const HandlerId&) const = default;

private:
    struct Method {
        std::size_t address = 0, adjustment = 0;
        bool operator==(const Method&) const = default;
    };

    const Owner* _owner = nullptr;
    Method _method;
};

}  // namespace platform
