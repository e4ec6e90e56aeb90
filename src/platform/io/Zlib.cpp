#include "platform/io/Zlib.h"

#include <fmt/format.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <optional>

#include "platform/core/Error.h"

namespace platform {

Bytes zlibCompress(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes packed(size);
    // A map is deflated on the frame loop at each save: the fastest level takes a third of the best's time for a block
    // some 25 % larger, and inflates the same.
    if (compress2(packed.data(), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

namespace {

/// `windowBits` as zlib takes them: with 32 added it reads a gzip stream too. None past `limit`.
std::optional<Bytes> inflateBounded(ByteView bytes, std::string_view source, std::size_t limit, int windowBits) {
    z_stream stream{.next_in = const_cast<Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, windowBits) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);

    Bytes plain;
    std::array<std::uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError(fmt::format("{}: the compressed data are damaged at byte {}", source, stream.total_in));
        }
        if (stream.total_out > limit) return std::nullopt;
        plain.insert(plain.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    return plain;
}

}  // namespace

Bytes zlibUncompress(ByteView bytes, std::string_view source, std::size_t limit) {
    std::optional<Bytes> plain = inflateBounded(bytes, source, limit, MAX_WBITS);
    if (!plain) throw FormatError(fmt::format("{}: inflates to too many bytes", source));
    return std::move(*plain);
}

std::optional<Bytes> gzipOrZlibUncompress(ByteView bytes, std::string_view source, std::size_t limit) {
    return inflateBounded(bytes, source, limit, MAX_WBITS + 32);
}

}  // namespace platform
