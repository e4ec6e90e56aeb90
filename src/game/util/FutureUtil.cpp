/*
 * Runs loops of waiting steps and adapts futures. The public loops replace a null owner by the
 * current runtime and pass it as first parameter to a private coroutine, which ties the loop to
 * that owner.
 */
#include "game/util/FutureUtil.h"

#include "platform/core/Runtime.h"

namespace game {
namespace {

// The functions are taken by value, so the coroutine keeps them alive across its waits after the
// caller has returned.
Future<> repeatWhile(const Owner&, std::function<bool()> condition, std::function<Future<>()> step) {
    while (condition()) co_await step();
}

Future<> repeatCounting(const Owner&, int count, std::function<Future<>(int)> step, int start) {
    // With a count of 3 and a start of 5 the step gets 5, 6 and 7.
    for (int done = 0; done < count; ++done) co_await step(start + done);
    co_await Futures::later();
}

}  // namespace

Future<> FutureUtil::whileLoop(const Owner* owner, std::function<bool()> condition, std::function<Future<>()> step) {
    return repeatWhile(ownerOrRun(owner), std::move(condition), std::move(step));
}

Future<> FutureUtil::forLoop(const Owner* owner, int count, std::function<Future<>(int)> step, int start) {
    return repeatCounting(ownerOrRun(owner), count, std::move(step), start);
}

Future<> FutureUtil::ifFunc(bool condition, const std::function<Future<>()>& function) {
    return condition ? function() : Futures::success();
}

std::function<Future<>()> FutureUtil::createDelayFunc(double seconds) {
    return [seconds] { return Futures::delayed(seconds); };
}

const Owner& FutureUtil::ownerOrRun(const Owner* owner) {
    return owner ? *owner : Runtime::current();
}

Future<> FutureUtil::settled(const Future<>& future) {
    if (!future) return {};
    const Completer<> completer;
    const auto complete = [completer] { completer.complete(); };
    // Both outcomes run the same callback, so a failure of `future` does not reach whoever awaits
    // the result.
    future.then(complete, complete);
    return completer.future();
}

}  // namespace game
