#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "orvel/Prelude.h"

namespace orvel::detail {

class Producer;
using ErrorHandler = std::function<void(const Failure&)>;

/// Settles a coroutine's future. What a listener throws is reported, as the coroutine can no longer take it.
void guardListeners(const std::function<void()>& settle);

/// What a future and its completers share, apart from the value.
class FutureState : public std::enable_shared_from_this<FutureState> {
public:
    enum class Status { PENDING, COMPLETED, FAILED, TIMED_OUT };

    virtual ~FutureState();

    bool settled() const { return status == Status::COMPLETED || status == Status::FAILED; }

    /// Either handler may be empty. On a settled future the matching one runs at once.
    void listen(const Owner* owner, std::function<void()> onValue, ErrorHandler onError);
    void listenToProgress(const Owner* owner, std::function<void(double)> onProgress);
    /// Resumes the coroutine when the future settles, and destroys it if that can no longer happen.
    void suspend(const Owner* owner, std::coroutine_handle<> frame);
    void armTimeout(double seconds, ErrorHandler onTimeout, std::source_location caller);
    /// Makes `next` take this future's progress and outcome.
    void forwardTo(const std::shared_ptr<Producer>& next);
    /// Hands this future's error on, and with it the duty to look at it.
    void passErrorTo(FutureState& next);
    std::shared_ptr<FutureState> later();

    /// The value has been stored.
    void complete();
    /// `thrown`: an exception, which is reported if nobody ever looks at it.
    void fail(const Failure& error, bool thrown = false);
    void setProgress(double ratio);
    void reset();
    void dropListeners();
    /// The last completer has gone.
    void abandon();

    Status status = Status::PENDING;
    double progress = 0;
    std::optional<Failure> failure;
    bool failureThrown = false;
    bool failureSeen = false;

protected:
    virtual std::shared_ptr<FutureState> makeSibling() const { return std::make_shared<FutureState>(); }
    virtual void copyValueTo(FutureState&) const {}

private:
    void notify();
    void settleLike(FutureState& next);

    std::vector<std::shared_ptr<BoundFunction<>>> _listeners;
    std::vector<std::shared_ptr<BoundFunction<double>>> _progressListeners;
    std::shared_ptr<Producer> _later;
    bool _abandoned = false;
};

template <class T>
class ValueState : public FutureState {
public:
    std::optional<T> value;

protected:
    std::shared_ptr<FutureState> makeSibling() const override { return std::make_shared<ValueState>(); }
    void copyValueTo(FutureState& next) const override {
        if (auto* typed = dynamic_cast<ValueState*>(&next)) typed->value = value;
    }
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, FutureState, ValueState<T>>;

/// Shared by the copies of a completer: when it goes, nothing can settle the future any more.
class Producer {
public:
    explicit Producer(std::shared_ptr<FutureState> produced) : state(std::move(produced)) {}
    Producer(const Producer&) = delete;
    ~Producer() { state->abandon(); }

    const std::shared_ptr<FutureState> state;
};

}  // namespace orvel::detail
