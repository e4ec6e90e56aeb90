/*
 * Holds the status, error and listeners of a one-shot result. `complete` and `fail` act on a
 * pending state alone, then `notify` passes the outcome to the stored listeners and lastly to the
 * `later` state. A listener can re-enter, reset or release the state, so the lists are moved out
 * or copied before they are walked, and a shared pointer holds the state meanwhile.
 */
#include "orvel/async/FutureState.h"

#include <fmt/format.h>

#include <filesystem>

#include "orvel/async/Futures.h"
#include "platform/core/Runtime.h"

namespace orvel::detail {
namespace {

/// A waiting coroutine, destroyed unless it is resumed.
struct SuspendedFrame {
    std::coroutine_handle<> frame;

    // Null once the resume handler has taken the frame, so a resumed coroutine is not destroyed a
    // second time.
    ~SuspendedFrame() {
        if (frame) frame.destroy();
    }
};

}  // namespace

void guardListeners(const std::function<void()>& settle) {
    Runtime::current().guarded(settle);
}

FutureState::~FutureState() {
    if (failureThrown && !failureSeen && Runtime::find()) Runtime::current().reportUncaught(*failure);
}

void FutureState::listen(const Owner* owner, std::function<void()> onValue, ErrorHandler onError) {
    auto hear = [this, onValue = std::move(onValue), onError = std::move(onError)] {
        if (status == Status::COMPLETED && onValue) {
            onValue();
        } else if (status == Status::FAILED && onError) {
            failureSeen = true;
            // A copy, as the handler may reset this state and so clear the stored error.
            onError(Failure(*failure));
        }
    };
    if (settled()) {
        const auto alive = shared_from_this();
        hear();
    } else if (!_abandoned) {
        auto listener = std::make_shared<BoundFunction<>>(std::move(hear));
        bindTo(owner, listener);
        _listeners.push_back(std::move(listener));
    }
}

void FutureState::listenToProgress(const Owner* owner, std::function<void(double)> onProgress) {
    if (_abandoned) return;
    auto listener = std::make_shared<BoundFunction<double>>(std::move(onProgress));
    bindTo(owner, listener);
    _progressListeners.push_back(std::move(listener));
}

void FutureState::suspend(const Owner* owner, std::coroutine_handle<> frame) {
    // On an abandoned state `listen` stores nothing, so the frame dies when this call ends, and
    // with it perhaps the last future that holds this state.
    const auto alive = shared_from_this();
    const auto waiting = std::make_shared<SuspendedFrame>(frame);
    const auto resume = [waiting](auto&&...) { std::exchange(waiting->frame, {}).resume(); };
    listen(owner, resume, resume);
}

void FutureState::armTimeout(double seconds, ErrorHandler onTimeout, std::source_location caller) {
    Futures::delayed(seconds).then([self = shared_from_this(), onTimeout = std::move(onTimeout), caller] {
        if (self->status != Status::PENDING) return;
        // Not a settled status, yet `complete` and `fail` ignore it, so a late result is lost.
        // Dropping the listeners then destroys the coroutines that wait here.
        self->status = Status::TIMED_OUT;
        self->dropListeners();
        const std::string file = std::filesystem::path(caller.file_name()).filename();
        if (onTimeout) onTimeout(Error(fmt::format("timeout :{}, line {}", file, caller.line())));
    });
}

void FutureState::forwardTo(const std::shared_ptr<Producer>& next) {
    if (!settled()) listenToProgress(nullptr, [next](double ratio) { next->state->setProgress(ratio); });
    const auto settle = [this, next](auto&&...) { settleLike(*next->state); };
    listen(nullptr, settle, settle);
}

void FutureState::passErrorTo(FutureState& next) {
    // The duty to report moves along: seen here, a thrown error is reported by `next` if nobody
    // looks at it there.
    failureSeen = true;
    next.fail(*failure, failureThrown);
}

std::shared_ptr<FutureState> FutureState::later() {
    if (_later) return _later->state;
    const auto next = std::make_shared<Producer>(makeSibling());
    if (settled()) {
        settleLike(*next->state);
    } else if (!_abandoned) {
        // Kept only while pending, so that calls before the end share one state. When abandoned,
        // the producer goes on return and abandons the new state too.
        _later = next;
    }
    return next->state;
}

void FutureState::complete() {
    if (status != Status::PENDING) return;
    const auto alive = shared_from_this();
    if (progress != 1) setProgress(1);
    status = Status::COMPLETED;
    notify();
}

void FutureState::fail(const Failure& error, bool thrown) {
    if (status != Status::PENDING) return;
    const auto alive = shared_from_this();
    status = Status::FAILED;
    failure = error;
    failureThrown = thrown;
    notify();
}

void FutureState::setProgress(double ratio) {
    progress = ratio;
    for (const auto listeners = _progressListeners; const auto& listener : listeners) (*listener)(ratio);
    if (_later) _later->state->setProgress(ratio);
}

void FutureState::reset() {
    status = Status::PENDING;
    progress = 0;
    failure.reset();
    failureThrown = failureSeen = false;
}

void FutureState::dropListeners() {
    // The list is emptied before its entries die, since freeing a waiting frame can run code that
    // comes back to it.
    std::exchange(_listeners, {});
    std::exchange(_progressListeners, {});
}

void FutureState::abandon() {
    _abandoned = true;
    dropListeners();
    std::exchange(_later, {});
}

void FutureState::notify() {
    const auto listeners = std::exchange(_listeners, {});
    const auto next = std::exchange(_later, {});
    std::exchange(_progressListeners, {});
    for (const auto& listener : listeners) (*listener)();
    // If a listener has reset the state, there is no outcome to copy, and letting go of `next`
    // abandons it.
    if (next && settled()) settleLike(*next->state);
}

void FutureState::settleLike(FutureState& next) {
    if (status == Status::FAILED) {
        passErrorTo(next);
    } else if (next.status == Status::PENDING) {
        copyValueTo(next);
        next.complete();
    }
}

}  // namespace orvel::detail
