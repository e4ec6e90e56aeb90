#pragma once

#include "game/model/world/SpotStatus.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// What a spot holds, with how many of each the player has collected.
class SpotItemWindow : public FramedWindow {
public:
    SpotItemWindow(double height, const std::vector<TreasureStatus>& statuses, const PirukeExpEventStatus& events);

private:
    void addRow(Ref<Sprite> label, int collected, int total);

    Ref<ScrollList> _list;
};

}  // namespace game
