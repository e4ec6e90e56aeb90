#pragma once

#include <string>
#include <vector>

#include "orvel/async/Future.h"

namespace orvel {

/// How one entry of a failed parallel wait ended.
struct ParallelResult {
    std::optional<Failure> error;

    bool isError() const { return error.has_value(); }
    std::string toString() const { return error ? "[ERROR:" + error->message() + "]" : "[OK]"; }
};

/// The error of a wait on several futures.
class ParallelError : public Error {
public:
    explicit ParallelError(std::vector<ParallelResult> outcomes);

    std::vector<ParallelResult> results;
};

/// Ready-made futures. Those for files and web requests are in Requests.h.
struct Futures {
    Futures() = delete;

    /// Counts seconds of the root clock: it waits while that is paused and runs faster with its speed.
    static Future<> delayed(double seconds);
    /// Completes on the next frame.
    static Future<> later() { return delayed(0); }

    /// Completes on the next frame, never inside the call.
    static Future<> success() { return later(); }
    template <class T>
    static Future<T> success(T value) {
        return later().chain([value] { return value; });
    }
    /// Fails on the next frame, never inside the call.
    template <class T = void>
    static Future<T> error(Failure failure) {
        const Completer<T> completer;
        later().then([completer, failure] { completer.completeError(failure); });
        return completer.future();
    }

    /// Has failed already. A coroutine awaits it to fail in the ordinary way, which is no uncaught exception.
    template <class T = void>
    static Future<T> failed(const Failure& failure) {
        const Completer<T> completer;
        completer.completeError(failure);
        return completer.future();
    }

    /// Waits for every entry, and only then fails with a ParallelError if one did. "None" counts as completed.
    static Future<> parallel(const std::vector<Future<>>& entries);
    template <class... T>
    static Future<> parallel(const Future<T>&... entries) {
        return parallel(std::vector<Future<>>{entries...});
    }
    /// With the values, in the order of the entries.
    template <class T>
        requires(!std::is_void_v<T>)
    static Future<std::vector<T>> parallel(const std::vector<Future<T>>& entries) {
        const Completer<std::vector<T>> completer;
        const auto collect = [completer, entries] {
            std::vector<T> values;
            for (const auto& entry : entries) values.push_back(entry ? entry.value() : T{});
            completer.complete(std::move(values));
        };
        parallel(std::vector<Future<>>(entries.begin(), entries.end()))
            .onProgress([completer](double ratio) { completer.setProgress(ratio); })
            .then(collect, [completer](const Failure& failure) { completer.completeError(failure); });
        return completer.future();
    }

    /// The first value to arrive. Fails only when all have, with their errors in the order of arrival.
    template <class T>
    static Future<T> first(const std::vector<Future<T>>& entries) {
        const Completer<T> completer;
        const auto errors = std::make_shared<std::vector<ParallelResult>>();
        const auto onError = [completer, errors, count = entries.size()](const Failure& failure) {
            errors->push_back({failure});
            if (errors->size() == count) completer.completeError(ParallelError(*errors));
        };
        for (const auto& entry : entries)
            entry.then([completer](const auto&... value) { completer.complete(value...); }, onError);
        return completer.future();
    }
    template <class T, class... Rest>
    static Future<T> first(const Future<T>& entry, const Rest&... rest) {
        return first(std::vector<Future<T>>{entry, rest...});
    }

    /// Completes at the signal's next dispatch, with its value if it has exactly one.
    template <class... Args>
    static auto next(Signal<Args...>& signal) {
        if constexpr (sizeof...(Args) == 1) {
            const Completer<std::remove_cvref_t<Args>...> completer;
            signal.addOnce([completer](Args... value) { completer.complete(value...); });
            return completer.future();
        } else {
            const Completer<> completer;
            signal.addOnce([completer] { completer.complete(); });
            return completer.future();
        }
    }
};

}  // namespace orvel
