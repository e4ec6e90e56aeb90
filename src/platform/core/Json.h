#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/JsonFwd.h"

namespace platform {

/// Throws a FormatError that names `source` and the place; absurd nesting is such an error too.
Json parseJson(std::string_view text, std::string_view source);
/// Compact text. Malformed UTF-8 is replaced.
std::string writeJson(const Json& value);

}  // namespace platform
