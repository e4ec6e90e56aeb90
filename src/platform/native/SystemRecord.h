#pragma once

#include <functional>
#include <string_view>

#include "platform/core/JsonFwd.h"

namespace platform {

/// What the phone's own services remember between runs: a JSON file each, in the data directory.
struct SystemRecord {
    SystemRecord() = delete;

    /// Hands the record to `read`, if there is one. A record that is damaged, or that `read` throws at, is only logged.
    static void load(std::string_view name, const std::function<void(const Json&)>& read);
    /// False, and logged, when it cannot be written.
    static bool save(std::string_view name, const Json& record);
};

}  // namespace platform
