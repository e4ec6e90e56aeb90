#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/event/JsonFields.h"
#include "game/model/stage/MapInitialData.h"

namespace game {

class Stage;

/// Where the player arrives in a town.
struct Town {
    std::string event;
    int warpX = 0;
    int warpY = 0;
    std::string name;
    int direction = 0;
    JSON_FIELDS(event, warpX, warpY, name, direction)

    MapInitialData createData() const { return {.event = event, .x = warpX, .y = warpY, .direction = direction}; }
};

/// A place on the world map: the entrance of a stage, or a town.
struct Spot {
    static constexpr int STATE_NOT_CLEAR = 0;
    static constexpr int STATE_CLEARED = 2;
    static constexpr int STATE_LOCKED = 3;
    static constexpr int TYPE_STAGE = 0;
    static constexpr int TYPE_TOWN = 1;

    int x = 0;
    int y = 0;
    int state = STATE_NOT_CLEAR;  ///< derived from the player's progress; never saved
    int type = TYPE_STAGE;
    int stageId = 0;
    std::optional<Town> town;
    std::vector<int> pirukeExpFlagIds;
    JSON_FIELDS(x, y, state, type, stageId, town, pirukeExpFlagIds)

    bool isStage() const { return type == TYPE_STAGE; }
    bool isTown() const { return type == TYPE_TOWN; }
    bool isLocked() const { return state == STATE_LOCKED; }
    bool isCleared() const { return state == STATE_CLEARED; }
    /// The town that grows with the player.
    bool isRude() const;
    static int townLevel();

    /// Null for a town.
    const Stage* stage() const;
    std::string name() const;
    /// The global flags of the events here that give the companion experience.
    std::vector<int> getPirukeExpFlagIds() const;
    /// What SpotInfoStatus knows the spot by: its first event file.
    std::string getSpotKey() const;
};

using SpotPtr = std::shared_ptr<Spot>;

}  // namespace game
