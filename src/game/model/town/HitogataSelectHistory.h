#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

/// A member that was given away to the town, and lives there now.
struct HitogataSelectHistory {
    std::string name;
    std::string jobRefName;
    int level = 0;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
