#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Keeps its keys in the order of writing. Headers include this file; sources include Json.h.
using Json = nlohmann::ordered_json;

}  // namespace platform
