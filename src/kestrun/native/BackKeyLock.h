#pragma once

#include "kestrun/Prelude.h"

namespace kestrun {

/// Keeps the back key from popping a scene for as long as any native dialog or the busy overlay is up.
struct BackKeyLock {
    BackKeyLock() = delete;

    static void acquire();
    static void release();
};

}  // namespace kestrun
