#pragma once

namespace game {

class DataReader;
class DataWriter;

/// A saved record. It reads exactly the fields that it writes, in the same order; a field that was added later is
/// always written, and read only from streams of that version on.
template <typename T>
concept Serializable = requires(T& record, const T& constRecord, DataReader& reader, DataWriter& writer) {
    record.read(reader);
    constRecord.write(writer);
};

}  // namespace game
