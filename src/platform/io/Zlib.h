#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/core/Bytes.h"

namespace platform {

Bytes zlibCompress(ByteView bytes);
/// Throws a FormatError that names `source` when the bytes are damaged or inflate to more than `limit`.
Bytes zlibUncompress(ByteView bytes, std::string_view source, std::size_t limit = 64 << 20);
/// A zlib or gzip stream, as an HTTP body may be; none when it inflates to more than `limit`. Throws a FormatError that
/// names `source` when the bytes are damaged.
std::optional<Bytes> gzipOrZlibUncompress(ByteView bytes, std::string_view source, std::size_t limit);

}  // namespace platform
