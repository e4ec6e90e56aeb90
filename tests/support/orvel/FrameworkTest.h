#pragma once

#include "orvel/core/Orvel.h"
#include "support/RunTest.h"

namespace orvel {

/// A run whose framework has started on an empty root scene, 320 by 480.
class FrameworkTest : public RunTest {
protected:
    FrameworkTest() {
        Orvel::create({320, 480})->start(SceneProvider::fromClass<Scene>());
        frame();
    }

    static SceneContainer* scenes() { return $o()->container(); }
};

}  // namespace orvel
