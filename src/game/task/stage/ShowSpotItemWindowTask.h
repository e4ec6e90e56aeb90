/*
 * Declares the popup for a spot's items. It keeps its own copies of both statuses from
 * construction on, so later changes to the caller's do not show in it.
 */
#pragma once

#include "game/model/world/SpotStatus.h"
#include "game/task/ModalTask.h"

namespace game {

class ShowSpotItemWindowTask : public ModalTask<> {
public:
    ShowSpotItemWindowTask(DisplayObjectContainer* container, std::vector<TreasureStatus> treasureStatus,
                           PirukeExpEventStatus pirukeExpStatus)
        : ModalTask(container), _treasureStatus(std::move(treasureStatus)), _pirukeExpStatus(pirukeExpStatus) {}

private:
    Future<> run() override;

    const std::vector<TreasureStatus> _treasureStatus;
    const PirukeExpEventStatus _pirukeExpStatus;
};

}  // namespace game
