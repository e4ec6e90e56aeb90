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
};

}  // namespace platform
