/*
 * Keeps the keys of viewed spots as a list without duplicates, and moves it in and out of the save
 * data.
 */
#include "game/model/world/SpotInfoStatus.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/Lists.h"

namespace game {

bool SpotInfoStatus::isViewed(std::string_view spotKey) const {
    return contains(_viewedKeys, spotKey);
}

bool SpotInfoStatus::setViewed(std::string spotKey) {
    if (isViewed(spotKey)) return false;
    _viewedKeys.push_back(std::move(spotKey));
    return true;
}

void SpotInfoStatus::read(DataReader& reader) {
    if (reader.version() >= 53) {
        _viewedKeys = reader.readItems<std::string>();
    } else {
        // The old list is still read, though dropped, so that the reader moves past it to what
        // follows.
        reader.readItems<uint32_t>();  // Spots were known by numbers that mean nothing any more.
        _viewedKeys.clear();
    }
}

void SpotInfoStatus::write(DataWriter& writer) const {
    writer.writeItems(_viewedKeys);
}

}  // namespace game
