#pragma once

#include "game/model/event/MapEvent.h"
#include "platform/io/Files.h"

namespace game {

/// Gives the run an install directory in which maps of a test's own lie beside the baked content.
/// The real master data have to be loaded, for the passages.
class SketchedMaps {
public:
    /// By row: '#' is a wall, '~' a floor that costs 5 HP, '*' the light of a cave or the lava's edge, all else ground.
    using Sketch = std::vector<std::string>;

    SketchedMaps();

    static Sketch openGround(int roomColumns, int roomRows = 1);

    /// Writes the tile map of NAME.event. Its rooms, of 9 by 9 tiles, have an exit in the middle of every side, and the
    /// party starts on (4, 4). Fill the result with events, then `install` it.
    MapEventPtr draw(const std::string& name, const Sketch& sketch, const std::string& tileSet = "forest2") const;
    void install(const MapEvent& map) const;

private:
    TemporaryDirectory _directory;
};

}  // namespace game
