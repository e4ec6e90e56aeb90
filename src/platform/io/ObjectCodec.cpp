/*
 * Frames JSON text with its length and checksum, and wraps fields under a class alias. Taking one
 * object off the front of a view does the checking and parsing; decoding a whole block is that
 * step plus a test that nothing is left over.
 */
#include "platform/io/ObjectCodec.h"

#include <fmt/format.h>
#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

constexpr std::size_t OBJECT_HEADER_SIZE = 8;

void appendWord(Bytes& bytes, std::uint32_t word) {
    // Highest byte first: 0x01020304 is stored as 1, 2, 3, 4.
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Four bytes must exist at `offset`; takeObject checks the header's size before it calls.
std::uint32_t wordAt(ByteView bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (const std::uint8_t byte : bytes.subspan(offset, 4)) word = word << 8 | byte;
    return word;
}

std::uint32_t checksumOf(ByteView bytes) {
    return crc32_z(0, bytes.data(), bytes.size());
}

}  // namespace

Bytes encodeObject(const Json& value) {
    const std::string text = writeJson(value);
    Bytes bytes;
    appendWord(bytes, text.size());
    appendWord(bytes, checksumOf(asBytes(text)));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

Json decodeObject(ByteView bytes, std::string_view source) {
    // `bytes` is this function's own copy of the view, so it can be moved on without the caller
    // noticing, and what remains is the surplus.
    Json value = takeObject(bytes, source);
    if (!bytes.empty()) throw FormatError(fmt::format("{}: {} bytes follow the object", source, bytes.size()));
    return value;
}

Json takeObject(ByteView& bytes, std::string_view source) {
    // The size test comes first, so that the length can be read and the subtraction cannot wrap. A
    // block of 20 bytes may announce at most 12 bytes of text.
    if (bytes.size() < OBJECT_HEADER_SIZE || wordAt(bytes, 0) > bytes.size() - OBJECT_HEADER_SIZE) {
        throw FormatError(fmt::format("{}: the object is cut off", source));
    }
    const ByteView text = bytes.subspan(OBJECT_HEADER_SIZE, wordAt(bytes, 0));
    if (checksumOf(text) != wordAt(bytes, 4)) throw FormatError(fmt::format("{}: the object is damaged", source));
    Json value = parseJson(asText(text), source);
    // Moved only once the text has parsed, so an exception leaves the caller's view at the start
    // of the object.
    bytes = bytes.subspan(OBJECT_HEADER_SIZE + text.size());
    return value;
}

Json typedObject(std::string_view alias, Json fields) {
    return {{"@class", alias}, {"fields", std::move(fields)}};
}

// The result refers into `value`, so it must not be used after that is gone.
const Json& typedFields(const Json& value, std::string_view alias, std::string_view source) {
    if (!value.contains("@class") || value["@class"] != alias || !value.contains("fields")) {
        throw FormatError(fmt::format("{}: holds no {}", source, alias));
    }
    return value["fields"];
}

}  // namespace platform
