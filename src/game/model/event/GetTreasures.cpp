/*
 * Collects found treasures in one list per event file, and saves and restores them in that form.
 * The files are ordered by name, which sets the order of the combined list, the list of files and
 * the saved data.
 */
#include "game/model/event/GetTreasures.h"

#include <algorithm>

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

void GetTreasures::add(const std::string& file, Treasure treasure) {
    // The first find in a file creates its list. Duplicates are not filtered out; callers can ask
    // isContains first.
    _byFile[file].push_back(std::move(treasure));
}

const std::vector<Treasure>* GetTreasures::getTreasures(const std::string& file) const {
    const auto found = _byFile.find(file);
    // The pointer leads into the map itself, so it must not be kept across a read, which clears
    // the map.
    return found == _byFile.end() ? nullptr : &found->second;
}

std::vector<Treasure> GetTreasures::getAllTreasures() const {
    std::vector<Treasure> all;
    for (const auto& [file, treasures] : _byFile) all.insert(all.end(), treasures.begin(), treasures.end());
    return all;
}

std::vector<std::string> GetTreasures::getMapEventFiles() const {
    std::vector<std::string> files;
    for (const auto& [file, treasures] : _byFile) files.push_back(file);
    return files;
}

bool GetTreasures::isContains(const std::string& file, int id) const {
    const std::vector<Treasure>* treasures = getTreasures(file);
    return treasures && std::ranges::find(*treasures, id, &Treasure::id) != treasures->end();
}

void GetTreasures::read(DataReader& reader) {
    _byFile.clear();
    for (int left = reader.readCount(); left > 0; --left) {
        const std::string file = reader.readUTF();
        _byFile[file] = reader.readItems<Treasure>();
    }
}

void GetTreasures::write(DataWriter& writer) const {
    // The count comes first, then a name and a list for each file; read expects exactly this
    // order.
    writer.writeCount(_byFile.size());
    for (const auto& [file, treasures] : _byFile) {
        writer.writeUTF(file);
        writer.writeItems(treasures);
    }
}

}  // namespace game
