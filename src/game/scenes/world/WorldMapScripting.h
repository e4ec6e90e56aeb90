#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/geometry/Point.h"

namespace game {

/// A second base class of the world map's scene: what scripts ask of it beyond a field map.
class WorldMapScripting {
public:
    static constexpr double SECONDS_PER_TILE = 0.1;

    /// Routes that the flags have opened appear tile by tile.
    virtual Future<> updatePassages(double secondsPerTile = SECONDS_PER_TILE) = 0;
    /// Points at the door to the sub-stages, and keeps touches from the map.
    virtual void setUpSubStageTutorial() = 0;

    // In the scene's coordinates.
    virtual Point hintButtonPosition() const = 0;
    virtual Point subStageButtonPosition() const = 0;

protected:
    ~WorldMapScripting() = default;
};

}  // namespace game
