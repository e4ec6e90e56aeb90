/*
 * Decodes big-endian values from a byte view by moving one position forward. Every read ends in
 * `take`, the one place that checks the remaining length and advances, so a read that is too long
 * throws and leaves the position alone.
 */
#include "game/model/save/DataReader.h"

#include <utf8.h>

#include <bit>

#include "game/model/save/DataWriter.h"
#include "platform/core/Error.h"

namespace game {

double ByteReader::readFloat() {
    return std::bit_cast<float>(readUnsignedInt());
}

double ByteReader::readDouble() {
    return std::bit_cast<double>(readBigEndian(8));
}

Millis ByteReader::readTime() {
    return toMillis(readDouble());
}

int ByteReader::readCount() {
    const int count = std::max(readInt(), 0);
    // Counts an entry as at least one byte: a count of 10 with 6 bytes left throws before a list
    // is built.
    if (std::cmp_greater(count, bytesAvailable())) {
        throw FormatError(fmt::format("end of data: {} entries do not fit after byte {}", count, _position));
    }
    return count;
}

std::string ByteReader::readUTFBytes(size_t length) {
    const auto bytes = take(length);
    if (!utf8::is_valid(bytes.begin(), bytes.end())) {
        throw FormatError(fmt::format("the text before byte {} is not UTF-8", _position));
    }
    return {bytes.begin(), bytes.end()};
}

Bytes ByteReader::readBytes(size_t length) {
    const auto bytes = take(length);
    return {bytes.begin(), bytes.end()};
}

ByteView ByteReader::take(size_t length) {
    // Compared with what remains, as adding length to the position could overflow.
    if (length > bytesAvailable()) {
        throw FormatError(
            fmt::format("end of data: {} bytes wanted at byte {} of {}", length, _position, _bytes.size()));
    }
    const auto bytes = _bytes.subspan(_position, length);
    _position += length;
    return bytes;
}

uint64_t ByteReader::readBigEndian(size_t byteCount) {
    uint64_t value = 0;
    // Bytes 1 and 2 give 1 * 256 + 2 = 258.
    for (const uint8_t byte : take(byteCount)) value = value << 8 | byte;
    return value;
}

// The base is built first, so `readInt` can take the leading four bytes as the version. Older
// versions pass.
DataReader::DataReader(ByteView bytes) : ByteReader(bytes), _version(readInt()) {
    if (_version > DataWriter::SCHEMA_VERSION) throw FormatError("invalid schemeVersion");
}

}  // namespace game
