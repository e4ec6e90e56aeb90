#pragma once

#include <functional>
#include <vector>

#include "game/model/Prelude.h"
#include "orvel/async/Futures.h"

namespace game {

/// Loops over steps that wait, for callers that are no coroutine; a coroutine writes a plain loop.
/// Each loop names the owner of its steps, and ends with that owner.
struct FutureUtil {
    FutureUtil() = delete;

    /// Has completed on return when the condition is false from the start.
    static Future<> whileLoop(const Owner* owner, std::function<bool()> condition, std::function<Future<>()> step);
    /// Completes on the frame after the last step.
    static Future<> forLoop(const Owner* owner, int count, std::function<Future<>(int index)> step, int start = 0);

    /// Calls `step(element, index)` and completes with the last step's value, if steps have one.
    /// A failed step ends the loop quietly; that and an empty list give no value.
    template <class T, class Step>
    static auto forEachLoop(const Owner* owner, std::vector<T> list, Step step) {
        using Value = typename std::invoke_result_t<Step&, T&, int>::Value;
        return eachInTurn<Value>(ownerOrRun(owner), std::move(list), std::move(step));
    }

    static Future<> ifFunc(bool condition, const std::function<Future<>()>& function);
    /// A step for `chain` that waits that long.
    static std::function<Future<>()> createDelayFunc(double seconds);
    /// Completes when the future has completed or failed.
    static Future<> settled(const Future<>& future);
    /// The same, with true for a completion.
    static Future<bool> succeeds(Future<> future) {
        co_await settled(future);
        co_return !future.isFailed();
    }

private:
    template <class Value>
    using LastValue = std::conditional_t<std::is_void_v<Value>, void, std::optional<Value>>;

    static const Owner& ownerOrRun(const Owner* owner);

    /// A coroutine belongs to the owner that is its first parameter.
    template <class Value, class T, class Step>
    static Future<LastValue<Value>> eachInTurn(const Owner&, std::vector<T> list, Step step) {
        if (list.empty()) co_await Futures::later();
        Future<Value> last;
        for (int index = 0; index < std::ssize(list) && !last.isFailed(); ++index) {
            last = step(list[index], index);
            co_await settled(last);
        }
        if constexpr (!std::is_void_v<Value>)
            co_return last && !last.isFailed() ? std::optional(last.value()) : std::nullopt;
    }
};

}  // namespace game
