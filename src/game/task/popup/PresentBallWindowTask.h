#pragma once

#include "game/model/item/Item.h"
#include "game/task/ModalTask.h"

namespace game {

class PresentBallWindow;

/// Offers crystal balls for a reward video. True when they were given.
class PresentBallWindowTask : public ModalTask<bool> {
public:
    static constexpr int NO_REQUEST = -1;

    /// Without a container, on the top layer.
    explicit PresentBallWindowTask(DisplayObjectContainer* container = nullptr, int requestedItemId = NO_REQUEST);

    /// The ball that was asked for if the player has come far enough, else the best one that is due.
    static ItemPtr choiceItem(int requestedItemId, int bestClearedStage);

private:
    Future<bool> run() override;
    Future<> onPush(Ref<PresentBallWindow> window);

    ItemPtr _item;
};

}  // namespace game
