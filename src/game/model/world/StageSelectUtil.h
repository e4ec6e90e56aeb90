#pragma once

#include <string>

#include "game/model/Prelude.h"

namespace game {

/// The seven areas of the world map, numbered from the south.
class StageSelectUtil {
public:
    static constexpr int NO_AREA = -1;

    StageSelectUtil() = delete;

    /// The area that the player stands in.
    static int getAreaIndex();
    /// The area of a row of the world map.
    static int getAreaIndexOfRow(int row);
    static std::string getAreaName(int areaIndex);
    static bool isAreaLastStage(int stageId);
    /// The stage whose clear opens the road out of that area, to the north.
    static int getAreaLastStageId(int areaIndex);
};

}  // namespace game
