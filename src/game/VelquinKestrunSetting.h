/*
 * Fills the kit's setting with this game's fonts and the way it orders and labels scores.
 */
#pragma once

#include "game/model/Prelude.h"
#include "kestrun/KestrunSetting.h"

namespace game {

struct VelquinKestrunSetting : KestrunSetting {
    // Designated initializers must follow the order in which KestrunSetting declares its fields,
    // so a new one goes in at its declared place.
    VelquinKestrunSetting()
        : KestrunSetting{
              .standardFontFileName = "standard_font",
              .standardFontName = "standard_font",
              .largeFontFileName = "large_font",
              .largeFontName = "large_font",
              .scoreOrder = ScoreOrder::ASCEND,
              .highScoreLimitNum = 3,
              .scoreUnit = "点",
              .totalScoreLabel = "総経験値",
          } {}
};

}  // namespace game
