#pragma once

#include "game/task/ShowDisplayObjectTask.h"

namespace game {

/// Links to the maker's pages on two social networks. The menu atlas has to be loaded.
class ShowOfficialAccountTask : public ShowDisplayObjectTask {
public:
    explicit ShowOfficialAccountTask(DisplayObjectContainer* container = nullptr);
};

}  // namespace game
