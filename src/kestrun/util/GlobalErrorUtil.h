#pragma once

#include "kestrun/Prelude.h"

namespace kestrun {

/// Sends the first few uncaught errors of a run to the remote log, without the player noticing.
struct GlobalErrorUtil {
    /// Errors beyond this many are not reported. A repeat of the error before is held back, and still counts.
    static constexpr int HANDLE_ERROR_LIMIT = 3;

    GlobalErrorUtil() = delete;

    static void handle(Signal<const Failure&>& uncaughtErrors);
};

}  // namespace kestrun
