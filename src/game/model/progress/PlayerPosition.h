#pragma once

#include <vector>

#include "game/model/event/Direction.h"
#include "game/model/progress/MiniMapStatus.h"

namespace game {

/// Where the player resumes on a field map. It heads the save file at a fixed size, so that a move from room to room
/// can be saved without writing the whole record.
struct PlayerPosition {
    static constexpr size_t MAX_OPENED_ROOMS = 20;
    static constexpr uint32_t OUT_OF_RANGE_ROOM = MiniMapStatus::xyValue(1000, 1000);

    bool enable = false;
    int x = 0;
    int y = 0;
    int direction = 0;
    int fromDirection = Direction::NONE;
    std::vector<uint32_t> openedRooms;  ///< keys of the rooms first seen since the last full save

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
