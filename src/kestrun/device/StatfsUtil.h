#pragma once

#include "kestrun/Prelude.h"

namespace kestrun {

/// Android's figures of free storage, in megabytes; -1 where there is none.
struct StatFs {
    StatFs() = delete;

    static int getAvailableInternalMemory();
    /// The device has one disk, so all three are the same.
    static int getAvailableExternalMemory() { return getAvailableInternalMemory(); }
    static int getAvailableDownloadCache() { return getAvailableInternalMemory(); }
};

/// Warns the player before a full device starts to lose saves.
struct StatfsUtil {
    StatfsUtil() = delete;

    static bool isLowCapacity();
    /// Puts up a native alert when storage is low, and does not wait for it.
    static void alertLowCapacity();
};

}  // namespace kestrun
