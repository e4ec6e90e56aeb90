#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace platform {

/// Times are sums of frame lengths: this much short of a duration counts as having reached it.
constexpr double TIME_EPSILON = 1e-9;

/// What a Juggler advances: a tween, a delayed call, another clock.
class Animatable : public Object {
public:
    virtual void advanceTime(double seconds) = 0;
    /// A finished one is dropped by its clock.
    virtual bool finished() const { return false; }
    virtual bool animates(const Object*) const { return false; }
    /// Its clock has thrown it away: whatever waits for its end can be let go.
    virtual void discard() {}
};

/// A function called after a time, once or again and again.
class DelayedCall : public Animatable {
public:
    DelayedCall(const Owner* owner, double seconds, bool repeats, std::function<void()> function);

    void advanceTime(double seconds) override;
    bool finished() const override { return _function->cancelled(); }
    void discard() override { cancel(); }
    void cancel() { _function->cancel(); }

private:
    std::shared_ptr<BoundFunction<>> _function;
    double _interval;
    double _elapsed = 0;
    bool _repeats;
};

/// A frame clock. It advances what it holds in the order of adding; what is added meanwhile waits for the next advance.
class Juggler : public Animatable {
public:
    void add(Animatable* animated);
    void remove(Animatable* animated);
    bool contains(const Animatable* animated) const;
    /// Discards everything; their futures never settle.
    void purge();
    /// Discards every tween of that target.
    void removeTweens(const Object* target);

    template <class Self, class Handler>
    Ref<DelayedCall> delayCall(Self* owner, double seconds, Handler handler) {
        return schedule(owner, seconds, false, asHandler<>(owner, std::move(handler)));
    }
    /// For a function that captures no `this`.
    Ref<DelayedCall> delayCall(double seconds, std::function<void()> function) {
        return schedule(nullptr, seconds, false, std::move(function));
    }
    /// Calls every `seconds` (at most once an advance) until it is cancelled or its owner has gone.
    template <class Self, class Handler>
    Ref<DelayedCall> repeatCall(Self* owner, double seconds, Handler handler) {
        return schedule(owner, seconds, true, asHandler<>(owner, std::move(handler)));
    }

    void advanceTime(double seconds) override;
    double elapsedTime() const { return _elapsedTime; }

private:
    Ref<DelayedCall> schedule(const Owner* owner, double seconds, bool repeats, std::function<void()> function);

    /// A removed entry is null until the next advance, so that removing never disturbs a running one.
    std::vector<Ref<Animatable>> _animated;
    double _elapsedTime = 0;
};

}  // namespace platform
