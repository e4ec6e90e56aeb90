#pragma once

#include <string_view>

#include "orvel/Prelude.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Log.h"

namespace orvel {

/// Lines of debug output.
struct Console {
    Console() = delete;

    static void log(std::string_view text);
    static void warning(std::string_view text);
    static void border();
    /// One line a key: those given, or all of them.
    static void dump(const Json& object, const std::vector<std::string>& keys = {});
    static void dumpArray(const Json& array, const std::string& indent = "");
};

}  // namespace orvel
