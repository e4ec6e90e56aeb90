#pragma once

#include "game/model/world/Spot.h"
#include "game/model/world/SpotStatus.h"
#include "game/view/ui/Pieces.h"
#include "orvel/async/Future.h"

namespace game {

/// One line: how many of a spot's treasures the player has, and how many of its events for the companion are done.
class TreasureStatusDisplay : public Sprite {
public:
    TreasureStatusDisplay(const std::vector<TreasureStatus>& statuses, const PirukeExpEventStatus& events);

    /// A tap opens the list of what the spot holds, the first time for a reward video.
    static Ref<TreasureStatusDisplay> create(const SpotPtr& spot, bool withTouch = true);
    void refresh(const Spot& spot);

    Ref<TextField> tfItemNum;
    Ref<TextField> tfPirukeNum;

private:
    void showCounts(const std::vector<TreasureStatus>& statuses, const PirukeExpEventStatus& events);
    Future<> openList(SpotPtr spot);
};

}  // namespace game
