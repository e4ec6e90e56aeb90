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
    static std::string getAreaName(int areaIndex);
    static bool isAreaLastStage(int stageId);
};

}  // namespace game
