/*
 * Makes single futures out of a clock delay and of a group of futures. The handlers that
 * `parallel` sets on its entries share one `ParallelWait`, which lives as long as any of them may
 * still report. A failure does not cut the wait short: the outcome is chosen when the last entry
 * has ended.
 */
#include "orvel/async/Futures.h"

#include <numeric>

#include "orvel/core/Orvel.h"

namespace orvel {
namespace {

std::string describeOutcomes(const std::vector<ParallelResult>& outcomes) {
    std::string text;
    for (const auto& outcome : outcomes) text += (text.empty() ? "" : ",") + outcome.toString();
    return text;
}

class ParallelWait {
public:
    explicit ParallelWait(std::size_t count) : _outcomes(count), _ratios(count), _pending(count) {}

    // The mean of all ratios: four entries at 1, 0.5, 0 and 0 give 0.375.
    void report(std::size_t index, double ratio) {
        _ratios[index] = ratio;
        completer.setProgress(std::accumulate(_ratios.begin(), _ratios.end(), 0.0) / _ratios.size());
    }
    void succeed(std::size_t index) {
        _ratios[index] = 1;
        countDown();
    }
    void fail(std::size_t index, const Failure& failure) {
        _outcomes[index].error = failure;
        countDown();
    }

    Completer<> completer;

private:
    void countDown() {
        if (--_pending > 0) return;
        if (std::ranges::any_of(_outcomes, &ParallelResult::isError)) {
            completer.completeError(ParallelError(_outcomes));
        } else {
            completer.complete();
        }
    }

    std::vector<ParallelResult> _outcomes;
    std::vector<double> _ratios;
    std::size_t _pending;
};

}  // namespace

// The base is built first, so the text is made before the outcomes are moved away.
ParallelError::ParallelError(std::vector<ParallelResult> outcomes)
    : Error(describeOutcomes(outcomes)), results(std::move(outcomes)) {}

Future<> Futures::delayed(double seconds) {
    const Completer<> completer;
    Juggler& clock = $o() ? *$o()->juggler() : Runtime::current().juggler();
    clock.delayCall(seconds, [completer] { completer.complete(); });
    return completer.future();
}

Future<> Futures::parallel(const std::vector<Future<>>& entries) {
    const auto wait = std::make_shared<ParallelWait>(entries.size());
    // Without entries nothing would count down, and the future would be abandoned unsettled.
    if (entries.empty()) wait->completer.complete();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) {
            wait->succeed(i);
            continue;
        }
        if (!entries[i].isCompleted()) entries[i].onProgress([wait, i](double ratio) { wait->report(i, ratio); });
        // An entry that has already settled reports at once; the count started at the full number,
        // so it cannot reach zero before the last entry.
        entries[i].then([wait, i] { wait->succeed(i); }, [wait, i](const Failure& failure) { wait->fail(i, failure); });
    }
    return wait->completer.future();
}

}  // namespace orvel
