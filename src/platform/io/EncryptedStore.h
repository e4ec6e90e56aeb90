#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Bytes.h"

namespace platform {

/// Named byte blocks in the data directory, sealed with AES-256-GCM under a key that only the user can read.
struct EncryptedStore {
    EncryptedStore() = delete;

    /// None when the item is missing, unreadable or has been tampered with.
    static std::optional<Bytes> getItem(std::string_view name);
    /// All or nothing; throws an IoError.
    static void setItem(std::string_view name, ByteView value);
    static void removeItem(std::string_view name);
    /// Has the crypto library load its configuration and the store's algorithms, which it does at their first use, so
    /// that a launch can do that on a thread of its own, while its window opens. Needs no run.
    static void prepare();
};

}  // namespace platform
