#pragma once

#include <cstdint>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

class MapEvent;

/// The rooms of one map that the player has seen.
class MiniMapStatus {
public:
    std::vector<uint32_t> visibleRooms;  ///< room keys, in the order seen

    static constexpr uint32_t xyValue(int x, int y) { return (static_cast<uint32_t>(y) << 16) + x; }

    bool isVisible(int x, int y) const;
    /// True when the room is new. With a map, the rooms next door that have no way in are marked too.
    bool setVisible(int x, int y, const MapEvent* map = nullptr);
    bool setVisibleXY(uint32_t roomKey, const MapEvent* map = nullptr);

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
