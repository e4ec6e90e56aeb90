#pragma once

#include <string>
#include <string_view>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"

namespace game {

/// Numbered flags, eight to a byte from the lowest bit up. Touching a flag grows the storage up to it, also when it is
/// only read, so the saved length tells the highest flag ever touched.
class BitSet {
public:
    BitSet() = default;
    explicit BitSet(Bytes storage) : _storage(std::move(storage)) {}

    bool get(int index) const;
    /// Gives the value that the flag had. Throws for an index that no flag can have.
    bool set(int index, bool value = true);

    const Bytes& data() const { return _storage; }
    /// How many flags the storage covers.
    int length() const { return static_cast<int>(_storage.size()) * 8; }
    /// Drops the zero bytes at the end.
    void compact();

    std::string toBase64() const;
    static BitSet fromBase64(std::string_view text);

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

    /// The flag and its value, on every `set`. Listeners stay when other flags are assigned or read.
    Signal<int, bool> sigChange;

private:
    uint8_t& byteOf(int index) const;

    mutable Bytes _storage;
};

}  // namespace game
