#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Runtime.h"

namespace platform {

/// A bare run on a virtual clock. It fails the test on an error that the test does not take out of `uncaught`,
/// and on any object that outlives the run.
class RunTest : public testing::Test {
protected:
    static constexpr Millis START_DATE = 1'700'000'000'000;

    RunTest() {
        _runtime.emplace();
        runtime().clock().set(START_DATE);
        runtime().sigUncaughtError.add(&_watcher,
                                       [this](const Failure& error) { uncaught.push_back(error.message()); });
    }
    ~RunTest() override {
        owner.cancelBindings();
        _runtime.reset();
        EXPECT_THAT(uncaught, testing::IsEmpty());
        EXPECT_EQ(Object::liveCount(), _objectsBefore);
    }

    Runtime& runtime() { return *_runtime; }
    void frame() { runtime().advanceFrame(); }
    void advance(double seconds) { runtime().advance(seconds); }

    std::vector<std::string> uncaught;
    /// For the test's own listeners.
    Owner owner;

private:
    const int _objectsBefore = Object::liveCount();
    Owner _watcher;
    std::optional<Runtime> _runtime;
};

}  // namespace platform
