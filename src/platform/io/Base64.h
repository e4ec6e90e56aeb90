#pragma once

#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace platform {

std::string encodeBase64(ByteView bytes);
/// Skips white space and takes missing padding. Throws a FormatError that names `source` for anything else.
Bytes decodeBase64(std::string_view text, std::string_view source);

}  // namespace platform
