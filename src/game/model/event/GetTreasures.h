#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/model/event/Treasure.h"

namespace game {

/// The treasures found in the stage in play, by event file. They become the player's when the stage is won.
class GetTreasures {
public:
    void add(const std::string& file, Treasure treasure);

    /// In the order of finding; null when nothing was found in that file.
    const std::vector<Treasure>* getTreasures(const std::string& file) const;
    std::vector<Treasure> getAllTreasures() const;
    std::vector<std::string> getMapEventFiles() const;
    bool isContains(const std::string& file, int id) const;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    std::map<std::string, std::vector<Treasure>> _byFile;
};

}  // namespace game
