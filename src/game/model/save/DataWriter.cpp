/*
 * Appends values to a growing byte vector, most significant byte first, in the layout that
 * DataReader expects. Nothing in the stream marks a type, so reads must follow the order of the
 * writes.
 */
#include "game/model/save/DataWriter.h"

#include <bit>

#include "platform/core/Error.h"

namespace game {

void DataWriter::writeFloat(double value) {
    // Narrowing to 32 bits drops precision that `writeDouble` keeps.
    writeUnsignedInt(std::bit_cast<uint32_t>(static_cast<float>(value)));
}

void DataWriter::writeDouble(double value) {
    writeBigEndian(std::bit_cast<uint64_t>(value), 8);
}

void DataWriter::writeUTF(std::string_view text) {
    // Checked before the first byte goes out, so a refused text leaves the stream unchanged.
    if (text.size() > UINT16_MAX)
        throw ArgumentError(fmt::format("a text of {} bytes is too long to save", text.size()));
    writeBigEndian(text.size(), 2);
    writeUTFBytes(text);
}

void DataWriter::writeUTFBytes(std::string_view text) {
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void DataWriter::writeByteArray(ByteView bytes) {
    writeCount(bytes.size());
    writeBytes(bytes);
}

void DataWriter::writeBytes(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void DataWriter::writeVectorInt(std::span<const int> values) {
    writeItems(values);
}

void DataWriter::writeBigEndian(uint64_t value, int byteCount) {
    // For 258 in two bytes, shift 8 gives 1 and shift 0 gives 2; bits above byteCount are cut off.
    for (int shift = (byteCount - 1) * 8; shift >= 0; shift -= 8) {
        _bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
}

}  // namespace game
