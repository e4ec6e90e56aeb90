#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Juggler.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"

namespace platform {

/// One run of the game: its frames, its clock, its random source and its single instances.
/// A thread has one at a time, and destroying it leaves no live Object.
class Runtime : public Owner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Runtime(std::uint64_t seed = 1);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current() { return *_current; }
    /// Null outside a run.
    static Runtime* find() { return _current; }

    /// One update: outside events, then the frame clock, then the frame's listeners; then objects are freed.
    void advanceFrame();
    /// As many frames as make up that time.
    void advance(double seconds);
    std::int64_t frameCount() const { return _frameCount; }

    /// Runs `work`, and reports what it throws in place of passing it on.
    void guarded(const std::function<void()>& work);
    void reportUncaught(const Failure& failure);
    /// A missing asset or glyph, a text cut off by its box: the game goes on, but a scenario fails.
    static void reportDefect(const std::string& description);

    /// The frame clock at the root of all others. It is never paused, so it also serves for timers.
    Juggler& juggler() { return *_juggler; }
    Clock& clock() { return _clock; }
    Random& random() { return _random; }

    /// The run's `T`, default-constructed on first use. Singles are destroyed newest first.
    template <class T>
    T& single() {
        T* found = findSingle<T>();
        return found ? *found : emplaceSingle<T>();
    }
    template <class T>
    T* findSingle() const {
        const std::size_t slot = slotOf<T>();
        return slot < _singles.size() ? static_cast<T*>(_singles[slot]) : nullptr;
    }
    /// Creates the run's `T` from arguments. It can be found only once its constructor has returned.
    template <class T, class... Args>
    T& emplaceSingle(Args&&... args) {
        std::shared_ptr<T> instance;
        if constexpr (std::derived_from<T, Object>) {
            const auto holder = std::make_shared<Ref<T>>(make<T>(std::forward<Args>(args)...));
            instance = std::shared_ptr<T>(holder, holder->get());
        } else {
            instance = std::make_shared<T>(std::forward<Args>(args)...);
        }
        adoptSingle(slotOf<T>(), instance);
        return *instance;
    }

    /// Starts a frame: the place to deliver input, finished requests and finished sounds.
    Signal<> sigPoll;
    /// With the seconds passed.
    Signal<double> sigEnterFrame;
    Signal<const Failure&> sigUncaughtError;
    Signal<const std::string&> sigDefect;

private:
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    static std::size_t nextSlot();
    void adoptSingle(std::size_t slot, std::shared_ptr<void> instance);

    static inline thread_local Runtime* _current = nullptr;

    Clock _clock;
    Random _random;
    Ref<Juggler> _juggler;
    std::vector<void*> _singles;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _singlesByAge;
    std::int64_t _frameCount = 0;
};

/// The current run's one `T`: where a static variable would otherwise stand.
template <class T>
T& single() {
    return Runtime::current().single<T>();
}

/// Null when the run has no `T` (yet, or any more): what a destructor asks.
template <class T>
T* findSingle() {
    return Runtime::find() ? Runtime::current().findSingle<T>() : nullptr;
}

}  // namespace platform
