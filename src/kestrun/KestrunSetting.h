#pragma once

#include <memory>
#include <string>

#include "kestrun/game/score/ScoreOrder.h"

namespace kestrun {

struct LevelupTable;

/// What an app tells the display kit about itself. It never changes during a run.
struct KestrunSetting {
    /// File names are without folder and extension; text fields choose a font by its name.
    std::string standardFontFileName;
    std::string standardFontName;
    std::string largeFontFileName;
    std::string largeFontName;

    std::string userDataSummary;
    std::shared_ptr<const LevelupTable> levelupTable;
    ScoreOrder scoreOrder = ScoreOrder::DESCEND;
    int highScoreLimitNum = 0;
    std::string scoreUnit;
    std::string totalScoreLabel;
    std::string expUnit;
};

}  // namespace kestrun
