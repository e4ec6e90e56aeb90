#pragma once

#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Gauges.h"

namespace game {

/// The companion's level, title and cheer, as the player record has them.
class PirukeStatusWindow : public FramedWindow {
public:
    PirukeStatusWindow();

    static std::string getJobName(int level);

    Ref<TextField> tfLevel;
    Ref<TextField> tfJob;
    Ref<GuageRankExp> GuageRankExp_;
    Ref<TextField> tfNextExp;
};

}  // namespace game
