/*
 * Keeps flags packed in a byte vector that grows on demand, and moves that vector to and from
 * Base64 or a save stream. Both `get` and `set` check the index before `byteOf` turns it into a
 * position.
 */
#include "game/model/save/BitSet.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "platform/io/Base64.h"

namespace game {

namespace {

// Far beyond any real flag: an index from a damaged file must not grow the storage by megabytes.
constexpr int FLAG_LIMIT = 1 << 20;

bool isFlagIndex(int index) {
    return index >= 0 && index < FLAG_LIMIT;
}

uint8_t maskOf(int index) {
    // Flag 10 is in byte 1 under mask 4, since 10 % 8 is 2.
    return 1 << (index % 8);
}

}  // namespace

bool BitSet::get(int index) const {
    return isFlagIndex(index) && (byteOf(index) & maskOf(index)) != 0;
}

bool BitSet::set(int index, bool value) {
    if (!isFlagIndex(index)) throw ArgumentError(fmt::format("there is no flag {}", index));
    const bool previous = get(index);
    // XOR flips the bit, so it runs only when the value differs.
    if (value != previous) byteOf(index) ^= maskOf(index);
    sigChange.dispatch(index, value);
    return previous;
}

// Dropped flags still read as false, because `byteOf` grows the storage back with zeros.
void BitSet::compact() {
    while (!_storage.empty() && _storage.back() == 0) _storage.pop_back();
}

std::string BitSet::toBase64() const {
    return encodeBase64(_storage);
}

BitSet BitSet::fromBase64(std::string_view text) {
    return BitSet(decodeBase64(text, "flags"));
}

void BitSet::read(DataReader& reader) {
    _storage = reader.readByteArray();
}

void BitSet::write(DataWriter& writer) const {
    writer.writeByteArray(_storage);
}

// Needs an index that passed `isFlagIndex`. Flag 17 needs position 2, so shorter storage grows to
// 3 bytes. The reference holds only until the storage next changes size.
uint8_t& BitSet::byteOf(int index) const {
    const size_t position = index / 8;
    if (position >= _storage.size()) _storage.resize(position + 1);
    return _storage[position];
}

}  // namespace game
