#pragma once

#include "game/model/flag/FlagId.h"

namespace game {

class Stage;
class StageState;

/// Short questions to the live player record.
class Progress {
public:
    Progress() = delete;

    static bool isOn(int flag);
    /// The first flag is on and the second still off.
    static bool isBetween(int startFlag, int endFlag) { return isOn(startFlag) && !isOn(endFlag); }
    static bool hasCleared(int stageId);

    /// Null while neither a stage nor a town is in play.
    static const StageState* stageState();
    /// Null in a town too.
    static const Stage* stageInPlay();
};

}  // namespace game
