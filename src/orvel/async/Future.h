#pragma once

#include "orvel/async/FutureState.h"

namespace orvel {

template <class T = void>
class Future;
template <class T = void>
class Completer;

namespace detail {

template <class T>
struct Promise;

template <class T>
struct ChainedValue {
    using Type = T;
};
template <class T>
struct ChainedValue<Future<T>> {
    using Type = T;
};

}  // namespace detail

/// A one-shot result: a value or an error, with progress on the way. Awaitable, and what a coroutine returns.
/// A handler takes the value (or the Failure) or nothing, and is a lambda or a method of the owner given.
template <class T>
class Future {
public:
    using Value = T;
    using promise_type = detail::Promise<T>;

    /// No future at all: it tests false, and awaiting it does not wait.
    Future() = default;
    /// Any future will do where only its end matters.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Future(const Future<U>& other) : _state(other._state) {}

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Future&) const = default;

    /// Has a value or an error.
    bool isCompleted() const { return _state && _state->settled(); }
    bool isFailed() const { return _state && _state->status == detail::FutureState::Status::FAILED; }
    double progress() const { return _state->progress; }
    /// Of a completed future; a failed one throws its error.
    T value() const {
        if (isFailed()) failure().rethrow();
        if constexpr (!std::is_void_v<T>) return _state->value.value();
    }
    /// Of a failed future.
    const Failure& failure() const {
        _state->failureSeen = true;
        return _state->failure.value();
    }

    /// Listens to this very future, and returns it. On a settled one the handler runs at once.
    template <class Self, class OnValue, class OnError = std::nullptr_t>
    Future then(Self* owner, OnValue onValue, OnError onError = nullptr) const {
        std::function<void()> valueHandler;
        detail::ErrorHandler errorHandler;
        if constexpr (!std::is_null_pointer_v<OnValue>) valueHandler = withValue(owner, std::move(onValue));
        if constexpr (!std::is_null_pointer_v<OnError>) errorHandler = asHandler<const Failure&>(owner, onError);
        Future self = *this;  // A handler may overwrite the variable that holds this future.
        self._state->listen(owner, std::move(valueHandler), std::move(errorHandler));
        return self;
    }
    /// For handlers that capture no `this`.
    template <class OnValue, class OnError = std::nullptr_t>
        requires(!std::is_pointer_v<OnValue>)
    Future then(OnValue onValue, OnError onError = nullptr) const {
        return then(NO_OWNER, std::move(onValue), std::move(onError));
    }

    template <class Self, class Handler>
    Future onProgress(Self* owner, Handler handler) const {
        _state->listenToProgress(owner, asHandler<double>(owner, std::move(handler)));
        return *this;
    }
    template <class Handler>
    Future onProgress(Handler handler) const {
        return onProgress(NO_OWNER, std::move(handler));
    }

    /// The future of the step after this one: of what `next` returns, be it a future or a value. An error skips it.
    template <class Self, class Next>
    auto chain(Self* owner, Next next) const {
        auto step = withValue(owner, std::move(next));
        using Result = std::remove_cvref_t<decltype(step())>;
        using Chained = typename detail::ChainedValue<Result>::Type;
        const Completer<Chained> completer;
        const auto onValue = [completer, step]() mutable {
            if constexpr (std::is_void_v<Result>) {
                step();
                completer.complete();
            } else if constexpr (std::is_same_v<Result, Chained>) {
                completer.complete(step());
            } else {
                completer.wrap(step());
            }
        };
        _state->listen(owner, onValue, [completer, state = _state.get()](const Failure&) {
            state->passErrorTo(*completer.future()._state);
        });
        return completer.future();
    }
    template <class Next>
    auto chain(Next next) const {
        return chain(NO_OWNER, std::move(next));
    }

    /// Settles like this future, once all of its listeners have run.
    Future later() const { return Future(std::static_pointer_cast<State>(_state->later())); }

    /// Still pending after that time on the root clock, the future never settles, and only `onTimeout` hears of it.
    Future setTimeout(double seconds, detail::ErrorHandler onTimeout = nullptr,
                      std::source_location caller = std::source_location::current()) const {
        _state->armTimeout(seconds, std::move(onTimeout), caller);
        return *this;
    }

    /// Keeps `kept` alive until this future has settled or `keeper` has gone, so that it can be started and dropped.
    Future keep(const Owner* keeper, Object* kept) const {
        _state->listen(keeper, [held = Ref<Object>(kept)] {}, nullptr);
        return *this;
    }

    struct Awaiter {
        bool await_ready() const { return !future || future.isCompleted(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const {
            future._state->suspend(frame.promise().owner, frame);
        }
        T await_resume() const {
            if (future.isFailed() && !future._state->failureThrown) *quietFailure = future.failure();
            if constexpr (!std::is_void_v<T>)
                if (!future) throw IllegalOperationError("Awaited the value of no future");
            return future.value();
        }

        Future future;
        std::optional<Failure>* quietFailure;
    };

private:
    template <class>
    friend class Future;
    template <class>
    friend class Completer;
    using State = detail::StateOf<T>;

    static constexpr const Owner* NO_OWNER = nullptr;

    explicit Future(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// The state outlives its own listeners' calls, so they need not hold it.
    template <class Self, class Handler>
    auto withValue(Self* owner, Handler handler) const {
        if constexpr (std::is_void_v<T>) {
            return asHandler<>(owner, std::move(handler));
        } else {
            return [state = _state.get(), call = asHandler<const T&>(owner, std::move(handler))]() mutable {
                return call(*state->value);
            };
        }
    }

    std::shared_ptr<State> _state;
};

/// Settles one future; the first outcome stays. Copies share it, and when the last one is dropped unsettled,
/// whatever waited is freed.
template <class T>
class Completer {
public:
    Future<T> future() const { return Future<T>(std::static_pointer_cast<State>(_producer->state)); }
    bool isCompleted() const { return state().settled(); }

    void complete() const
        requires std::is_void_v<T>
    {
        state().complete();
    }
    template <class V = T>
        requires(!std::is_void_v<T>)
    void complete(V&& value) const {
        if (state().status != State::Status::PENDING) return;
        state().value.emplace(std::forward<V>(value));
        state().complete();
    }
    void completeError(const Failure& error) const { state().fail(error); }
    void setProgress(double ratio) const { state().setProgress(ratio); }

    /// Follows another future: its progress, its value and its error.
    const Completer& wrap(const Future<T>& other) const {
        if (other) {
            other._state->forwardTo(_producer);
        } else if constexpr (std::is_void_v<T>) {
            complete();
        }
        return *this;
    }

    /// Back to pending; listeners stay.
    void reset() const { state().reset(); }
    void recycle() const {
        reset();
        state().dropListeners();
    }

protected:
    using State = detail::StateOf<T>;
    State& state() const { return static_cast<State&>(*_producer->state); }

private:
    std::shared_ptr<detail::Producer> _producer = std::make_shared<detail::Producer>(std::make_shared<State>());
};

namespace detail {

template <class T>
struct PromiseBase : Completer<T> {
    PromiseBase() = default;
    /// A member coroutine belongs to its object.
    template <class Self, class... Args>
        requires std::derived_from<Self, Owner>
    explicit PromiseBase(const Self& self, const Args&...) : owner(&self) {}

    Future<T> get_return_object() { return this->future(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    template <class U>
    typename Future<U>::Awaiter await_transform(Future<U> awaited) {
        return {std::move(awaited), &quietFailure};
    }
    void unhandled_exception() {
        const Failure error = Failure::current();
        guardListeners([&] { this->state().fail(error, error != quietFailure); });
    }

    const Owner* owner = nullptr;
    /// The error of an awaited future that failed in the ordinary way: passing it on is no uncaught exception.
    std::optional<Failure> quietFailure;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) {
        guardListeners([&] { this->complete(std::move(value)); });
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {
        guardListeners([this] { complete(); });
    }
};

}  // namespace detail
}  // namespace orvel
