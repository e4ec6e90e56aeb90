#pragma once

#include <map>
#include <string>

#include "game/model/save/BitSet.h"

namespace game {

/// Flag sets by name.
class StringBitSetDictionay {
public:
    BitSet& put(const std::string& key, BitSet flags);
    /// Null for a key without a set.
    BitSet* get(const std::string& key);
    const BitSet* get(const std::string& key) const;
    const std::map<std::string, BitSet>& sets() const { return _sets; }

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    std::map<std::string, BitSet> _sets;
};

/// The map treasures that are opened for good, by event file and treasure id.
class OpenedTreasures : public StringBitSetDictionay {
public:
    bool isOpened(const std::string& eventFile, int treasureId) const;
    /// True when the treasure was still closed.
    bool setOpened(const std::string& eventFile, int treasureId);
};

}  // namespace game
