#pragma once

#include "platform/display/Stage.h"
#include "support/RunTest.h"

namespace platform {

/// A run with a stage, a finger, and a list of the defects reported.
class StageTest : public RunTest {
protected:
    StageTest() {
        runtime().sigDefect.add(&owner, [this](const std::string& defect) { defects.push_back(defect); });
    }

    static Stage& stage() { return Stage::current(); }

    template <class T, class... Args>
    static Ref<T> show(Args&&... args) {
        return stage().addChild(make<T>(std::forward<Args>(args)...));
    }

    static void tap(Point point) {
        stage().injectTouch(TouchPhase::BEGAN, point);
        stage().injectTouch(TouchPhase::ENDED, point);
    }

    /// Presses and moves at an even pace; the finger stays down.
    void drag(Point from, Point to, int frames) {
        stage().injectTouch(TouchPhase::BEGAN, from);
        for (int step = 1; step <= frames; ++step) {
            stage().injectTouch(TouchPhase::MOVED, from + (to - from) * (static_cast<double>(step) / frames));
            frame();
        }
    }

    std::vector<std::string> defects;
};

}  // namespace platform
