/*
 * Advances tweens, delayed calls and nested clocks by the seconds of a frame and lets go of each
 * once it reports itself finished. Removing only nulls an entry, and the next advance erases the
 * nulls before its loop, so callbacks may remove entries without shifting the indexes in use.
 */
#include "platform/anim/Juggler.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {

DelayedCall::DelayedCall(const Owner* owner, double seconds, bool repeats, std::function<void()> function)
    : _function(std::make_shared<BoundFunction<>>(std::move(function))), _interval(seconds), _repeats(repeats) {
    if (owner) owner->own(_function);
}

void DelayedCall::advanceTime(double seconds) {
    _elapsed += seconds;
    if (_elapsed < _interval - TIME_EPSILON) return;
    // Subtracting the interval keeps the overshoot: with 0.5 and an elapsed 0.52, the next call
    // already has 0.02 to its credit.
    _elapsed -= _interval;
    Runtime::current().guarded([this] { (*_function)(); });
    if (!_repeats) cancel();
}

void Juggler::add(Animatable* animated) {
    if (!contains(animated)) _animated.emplace_back(animated);
}

void Juggler::remove(Animatable* animated) {
    for (auto& held : _animated)
        if (held == animated) held = nullptr;
}

bool Juggler::contains(const Animatable* animated) const {
    return std::ranges::any_of(_animated, [animated](const auto& held) { return held.get() == animated; });
}

void Juggler::purge() {
    // The slot is emptied before discard() runs, so code reached from there no longer finds the
    // entry, while the local reference still holds the object.
    for (std::size_t i = 0; i < _animated.size(); ++i)
        if (const auto animated = std::exchange(_animated[i], nullptr)) animated->discard();
}

void Juggler::removeTweens(const Object* target) {
    for (std::size_t i = 0; i < _animated.size(); ++i)
        if (_animated[i] && _animated[i]->animates(target)) std::exchange(_animated[i], nullptr)->discard();
}

void Juggler::advanceTime(double seconds) {
    _elapsedTime += seconds;
    std::erase_if(_animated, [](const auto& held) { return !held; });
    // The count is taken before the loop, so what a callback adds waits for the next advance;
    // indexes survive a reallocation that would break iterators.
    for (std::size_t i = 0, count = _animated.size(); i < count; ++i) {
        Animatable* animated = _animated[i];
        if (!animated) continue;
        // One tween's failing listener must not hold up all the others.
        if (!animated->finished()) Runtime::current().guarded([=] { animated->advanceTime(seconds); });
        if (animated->finished()) _animated[i] = nullptr;
    }
}

Ref<DelayedCall> Juggler::schedule(const Owner* owner, double seconds, bool repeats, std::function<void()> function) {
    auto call = make<DelayedCall>(owner, seconds, repeats, std::move(function));
    _animated.emplace_back(call);
    return call;
}

}  // namespace platform
