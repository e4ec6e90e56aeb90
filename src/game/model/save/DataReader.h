#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Bytes.h"
#include "platform/core/Clock.h"

namespace game {

/// Reads big-endian values from bytes that it does not own. Every read throws when too few bytes remain.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : _bytes(bytes) {}

    size_t bytesAvailable() const { return _bytes.size() - _position; }

    bool readBoolean() { return readUnsignedByte() != 0; }
    int readByte() { return static_cast<int8_t>(readBigEndian(1)); }
    int readUnsignedByte() { return static_cast<uint8_t>(readBigEndian(1)); }
    int readShort() { return static_cast<int16_t>(readBigEndian(2)); }
    int readUnsignedShort() { return static_cast<uint16_t>(readBigEndian(2)); }
    int readInt() { return static_cast<int32_t>(readBigEndian(4)); }
    uint32_t readUnsignedInt() { return static_cast<uint32_t>(readBigEndian(4)); }
    double readFloat();
    double readDouble();
    Millis readTime();
    /// The length of a list or a map. Never more than the bytes that remain, so it is safe to size by; a negative
    /// length counts as 0.
    int readCount();

    /// Throws for bytes that are not UTF-8.
    std::string readUTF() { return readUTFBytes(readUnsignedShort()); }
    std::string readUTFBytes(size_t length);
    Bytes readByteArray() { return readBytes(readUnsignedInt()); }
    Bytes readBytes(size_t length);

private:
    ByteView take(size_t length);
    uint64_t readBigEndian(size_t byteCount);

    ByteView _bytes;
    size_t _position = 0;
};

/// Reads a save stream made by DataWriter.
class DataReader : public ByteReader {
public:
    /// Throws "invalid schemeVersion" for a stream of a newer version than this game writes.
    explicit DataReader(ByteView bytes);

    int version() const { return _version; }

    std::vector<int> readVectorInt() { return readItems<int>(); }

    template <Serializable Record>
    Record& readItem(Record& record) {
        record.read(*this);
        return record;
    }

    /// A fresh integer, real, text, byte block or record.
    template <typename T>
    T read() {
        if constexpr (std::is_same_v<T, int>) {
            return readInt();
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return readUnsignedInt();
        } else if constexpr (std::is_same_v<T, double>) {
            return readDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return readUTF();
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return readByteArray();
        } else if constexpr (Serializable<T>) {
            T record;
            record.read(*this);
            return record;
        } else {
            auto record = std::make_shared<typename T::element_type>();
            record->read(*this);
            return record;
        }
    }

    /// A shared record, or null when it was written as absent.
    template <Serializable Record>
    std::shared_ptr<Record> readItemOrNull() {
        return readBoolean() ? read<std::shared_ptr<Record>>() : nullptr;
    }

    /// A counted list, as DataWriter::writeItems wrote it.
    template <typename T>
    std::vector<T> readItems() {
        std::vector<T> elements;
        for (int left = readCount(); left > 0; --left) elements.push_back(read<T>());
        return elements;
    }

    /// Counted keys and values; of two equal keys the later one holds.
    template <typename Key, typename Value>
    std::map<Key, Value> readMap() {
        std::map<Key, Value> entries;
        for (int left = readCount(); left > 0; --left) {
            Key key = read<Key>();
            entries.insert_or_assign(std::move(key), read<Value>());
        }
        return entries;
    }

private:
    int _version;
};

}  // namespace game
