/*
 * Keeps sets of flags under string keys in a sorted map that is saved and restored as a whole. The
 * treasure methods use one set per event file with the treasure id as the bit, and a file gets its
 * set when its first treasure is opened.
 */
#include "game/model/save/StringBitSetDictionay.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

BitSet& StringBitSetDictionay::put(const std::string& key, BitSet flags) {
    return _sets[key] = std::move(flags);
}

BitSet* StringBitSetDictionay::get(const std::string& key) {
    // The const overload does the lookup; the cast only takes off the const that as_const put on.
    return const_cast<BitSet*>(std::as_const(*this).get(key));
}

const BitSet* StringBitSetDictionay::get(const std::string& key) const {
    const auto found = _sets.find(key);
    return found == _sets.end() ? nullptr : &found->second;
}

void StringBitSetDictionay::read(DataReader& reader) {
    _sets = reader.readMap<std::string, BitSet>();
}

void StringBitSetDictionay::write(DataWriter& writer) const {
    writer.writeItems(_sets);
}

bool OpenedTreasures::isOpened(const std::string& eventFile, int treasureId) const {
    const BitSet* opened = get(eventFile);
    return opened && opened->get(treasureId);
}

bool OpenedTreasures::setOpened(const std::string& eventFile, int treasureId) {
    BitSet* opened = get(eventFile);
    if (!opened) opened = &put(eventFile, {});
    return !opened->set(treasureId);
}

}  // namespace game
