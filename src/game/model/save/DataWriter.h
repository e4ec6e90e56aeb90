#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Bytes.h"
#include "platform/core/Clock.h"

namespace game {

/// Builds a save stream: the schema version, then big-endian values without names, tags or gaps.
class DataWriter {
public:
    static constexpr int SCHEMA_VERSION = 61;

    DataWriter() { writeInt(SCHEMA_VERSION); }

    int version() const { return SCHEMA_VERSION; }
    const Bytes& getByteArray() const& { return _bytes; }
    Bytes getByteArray() && { return std::move(_bytes); }

    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    void writeByte(int value) { writeBigEndian(value, 1); }
    void writeShort(int value) { writeBigEndian(value, 2); }
    void writeInt(int value) { writeBigEndian(value, 4); }
    void writeUnsignedInt(uint32_t value) { writeBigEndian(value, 4); }
    void writeFloat(double value);
    void writeDouble(double value);
    /// A moment or a span of time, which is saved as a real.
    void writeTime(Millis time) { writeDouble(static_cast<double>(time)); }
    /// The length of a list or a map.
    void writeCount(size_t count) { writeBigEndian(count, 4); }

    /// A 16-bit byte count, then the text. Throws for a text of more than 65,535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    /// A 32-bit count, then the bytes.
    void writeByteArray(ByteView bytes);
    void writeBytes(ByteView bytes);
    void writeVectorInt(std::span<const int> values);

    void writeItem(const Serializable auto& record) { record.write(*this); }

    /// Whether the record is there, then the record. Takes a pointer or an optional.
    void writeItemOrNull(const auto& record) {
        writeBoolean(static_cast<bool>(record));
        if (record) writeItem(*record);
    }

    /// A count, then each element: an integer, a real, a text, a record or a pointer to one; of a map, each key and
    /// value.
    void writeItems(const auto& elements) {
        writeCount(std::size(elements));
        for (const auto& element : elements) writeElement(element);
    }

private:
    void writeBigEndian(uint64_t value, int byteCount);

    void writeElement(int value) { writeInt(value); }
    void writeElement(uint32_t value) { writeUnsignedInt(value); }
    void writeElement(double value) { writeDouble(value); }
    void writeElement(std::string_view text) { writeUTF(text); }
    void writeElement(const Bytes& block) { writeByteArray(block); }
    void writeElement(const Serializable auto& record) { writeItem(record); }

    template <typename Pointer>
        requires Serializable<typename Pointer::element_type>
    void writeElement(const Pointer& record) {
        writeItem(*record);
    }

    template <typename Key, typename Value>
    void writeElement(const std::pair<Key, Value>& entry) {
        writeElement(entry.first);
        writeElement(entry.second);
    }

    Bytes _bytes;
};

}  // namespace game
