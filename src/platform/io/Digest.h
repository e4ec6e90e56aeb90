#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Bytes.h"

namespace platform {

Bytes sha256(ByteView bytes);
Bytes md5(ByteView bytes);
/// Two lower-case digits a byte.
std::string toHex(ByteView bytes);
/// Unguessable bytes for keys and tokens; they owe nothing to the run's seed.
Bytes secureRandomBytes(std::size_t count);

}  // namespace platform
