#pragma once

#include "platform/display/Stage.h"
#include "platform/host/headless/HeadlessPhone.h"
#include "support/RunTest.h"

namespace platform {

/// A run on a phone without a window, with a temporary data directory: `phone().tap("OK")`, `shot("name")`.
/// It also fails the test on a defect that the test does not take out of `defects`.
class ScreenTest : public RunTest {
protected:
    explicit ScreenTest(LaunchOptions options = {}) {
        NativeApplication::current().options = std::move(options);
        phone();
        runtime().sigDefect.add(&owner, [this](const std::string& defect) { defects.push_back(defect); });
    }
    ~ScreenTest() override {
        runtime().sigDefect.remove(&owner);
        EXPECT_THAT(defects, testing::IsEmpty());
    }

    static HeadlessPhone& phone() { return HeadlessPhone::current(); }
    /// Saves build/shots/tests/NAME.png.
    static void shot(const std::string& name) { phone().saveScreenshot("build/shots/tests/" + name + ".png"); }

    std::vector<std::string> defects;
};

}  // namespace platform
