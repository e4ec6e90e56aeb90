#pragma once

#include "game/model/battler/BattlerFwd.h"

namespace game {

/// Which tutorials are due or running, answered afresh from the live record.
class TutorialHelper {
public:
    TutorialHelper() = delete;

    static bool needSubStageTutorial();
    static bool needWindBallTalk();
    static bool needWindBallTutorial();
    static bool isNowTreasureBoxTutorial();
    static bool needPirukeHelperTutorial();
    static bool checkNeedKnowledgeTutorial(const Member& member);
};

}  // namespace game
