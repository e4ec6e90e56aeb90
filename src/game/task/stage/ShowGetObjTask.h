#pragma once

#include "game/model/reward/Reward.h"
#include "orvel/async/FutureTask.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

/// Shows a reward in the popup that fits its kind; other kinds, and no reward, only take a frame.
class ShowGetObjTask : public FutureTask<> {
public:
    ShowGetObjTask(DisplayObjectContainer* container, RewardPtr reward, std::optional<std::string> title = {})
        : _container(container), _reward(std::move(reward)), _title(std::move(title)) {}

    Future<> start() override;

private:
    const WeakRef<DisplayObjectContainer> _container;
    const RewardPtr _reward;
    const std::optional<std::string> _title;
};

}  // namespace game
