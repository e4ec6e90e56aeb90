#pragma once

#include <cstddef>
#include <string_view>

#include "platform/core/Bytes.h"

namespace platform {

Bytes zlibCompress(ByteView bytes);
/// Throws a FormatError that names `source` when the bytes are damaged or inflate to more than `limit`.
Bytes zlibUncompress(ByteView bytes, std::string_view source, std::size_t limit = 64 << 20);
/// The same for a gzip stream as well, which an HTTP body may be.
Bytes gzipOrZlibUncompress(ByteView bytes, std::string_view source, std::size_t limit);

}  // namespace platform
