/*
 * Drives a run frame by frame and takes it down in order. Each frame dispatches its signals and
 * advances the juggler, then frees unreferenced objects. Singles live in two lists: one indexed by
 * slot for lookup, one by age that owns them.
 */
#include "platform/core/Runtime.h"

#include <atomic>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

Runtime::Runtime(std::uint64_t seed) : _random(seed) {
    if (_current) throw IllegalOperationError("This thread already has a run");
    _current = this;
    _juggler = make<Juggler>();
}

Runtime::~Runtime() {
    const auto dropWhatWaits = [this] {
        cancelBindings();
        _juggler->purge();
        Object::collect();
    };
    dropWhatWaits();
    // Newest first, so a single may still use older ones in its destructor. Its slot is cleared
    // beforehand, so that findSingle() returns null meanwhile.
    while (!_singlesByAge.empty()) {
        auto [slot, instance] = std::move(_singlesByAge.back());
        _singlesByAge.pop_back();
        _singles[slot] = nullptr;
        instance.reset();
        dropWhatWaits();
    }
    _juggler = nullptr;
    Object::collect();
    // Cleared last, because destructors above may still call find().
    _current = nullptr;
}

void Runtime::advanceFrame() {
    ++_frameCount;
    _clock.tick(FRAME_SECONDS);
    // Guarded one by one: a throw in one step does not skip the later ones.
    guarded([this] { sigPoll.dispatch(); });
    guarded([this] { _juggler->advanceTime(FRAME_SECONDS); });
    guarded([this] { sigEnterFrame.dispatch(FRAME_SECONDS); });
    Object::collect();
}

void Runtime::advance(double seconds) {
    // Rounds to the nearest frame: 0.02 s is 1.2 frames and runs one.
    for (auto frames = std::llround(seconds / FRAME_SECONDS); frames > 0; --frames) advanceFrame();
}

void Runtime::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        reportUncaught(Failure::current());
    }
}

void Runtime::reportUncaught(const Failure& failure) {
    Log::error("Uncaught {}: {}", failure.name(), failure.message());
    // A listener's own throw is only logged, since dispatching it again could go on without end.
    try {
        sigUncaughtError.dispatch(failure);
    } catch (...) {
        Log::error("Reporting it failed too: {}", Failure::current().message());
    }
}

void Runtime::reportDefect(const std::string& description) {
    Log::warning("{}", description);
    if (_current) _current->sigDefect.dispatch(description);
}

std::size_t Runtime::nextSlot() {
    // Shared by the runs of all threads, hence atomic; a run's _singles can therefore have null
    // gaps.
    static std::atomic<std::size_t> slots = 0;
    return slots++;
}

void Runtime::adoptSingle(std::size_t slot, std::shared_ptr<void> instance) {
    if (slot >= _singles.size()) _singles.resize(slot + 1);
    _singles[slot] = instance.get();
    _singlesByAge.emplace_back(slot, std::move(instance));
}

}  // namespace platform
