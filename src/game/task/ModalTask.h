#pragma once

#include "game/task/ModalFrame.h"
#include "orvel/async/FutureTask.h"
#include "orvel/core/BackKeyHandler.h"

namespace game {

/// A popup over a running screen. A subclass writes `run` as a coroutine, with the motions of ModalFrame:
///     fadeInBackdrop();
///     const auto window = make<ConfirmBuyWindow>(_product);
///     dropIn(window, {.from = -260, .to = 140});
///     closeOn(window->btnBuy->sigPush, true);
///     const bool confirmed = co_await answer();
///     co_await Futures::parallel(liftOut(window), fadeOutBackdrop());
///     co_return confirmed;
template <class Result = void>
class ModalTask : public FutureTask<Result>, protected ModalFrame {
public:
    explicit ModalTask(DisplayObjectContainer* container) : ModalFrame(container) {}

    /// Completes when all that the step showed is off the screen. The container keeps the step until then, and until
    /// then the back key never reaches the screen below: it closes the step or does nothing.
    Future<Result> start() final {
        BackKeyHandler::swallowBackKey(_backKeyGuard.get());
        return runAndClear().keep(container(), this);
    }

    /// Takes everything off the screen at once. Unless the step has its answer already, it never completes.
    void remove() {
        removeAllObject();
        BackKeyHandler::removeBackKeyFunc(_backKeyGuard.get());
        if (!isClosed()) this->cancelBindings();
    }

protected:
    virtual Future<Result> run() = 0;

    /// Completes with the value of the first `close`.
    Future<Result> answer() const { return _answer.future(); }
    bool isClosed() const { return _answer.isCompleted(); }

    /// Gives the answer, and makes the step deaf to touches and to the back key. A second call does nothing.
    template <class... Value>
    void close(Value... value) {
        if (isClosed()) return;
        BackKeyHandler::removeBackKeyFunc(this);
        lockObjects();
        _answer.complete(std::move(value)...);
    }

    template <class... Args, class... Value>
    void closeOn(Signal<Args...>& signal, Value... value) {
        signal.add(this, [this, value...] { close(value...); });
    }

    /// For a step without a CancelButton, which answers the back key by itself.
    template <class... Value>
    void closeOnBackKey(Value... value) {
        BackKeyHandler::addBackKeyFunc(this, [this, value...] { close(value...); });
    }

private:
    Future<Result> runAndClear() {
        const Future<Result> outcome = run();
        try {
            co_await outcome;
        } catch (...) {
            removeAllObject();
            BackKeyHandler::removeBackKeyFunc(_backKeyGuard.get());
            throw;
        }
        removeAllObject();
        BackKeyHandler::removeBackKeyFunc(_backKeyGuard.get());
        co_return outcome.value();
    }

    Completer<Result> _answer;
    /// Owns the function that swallows the key while the step is on the screen, apart from the step's own.
    const Ref<Object> _backKeyGuard = make<Object>();
};

}  // namespace game
