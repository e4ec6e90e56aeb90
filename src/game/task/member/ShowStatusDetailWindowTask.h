#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/task/ModalTask.h"

namespace game {

/// A creature's full status over the screen, until the player goes back.
class ShowStatusDetailWindowTask : public ModalTask<> {
public:
    ShowStatusDetailWindowTask(DisplayObjectContainer* container, MemberPtr member)
        : ModalTask(container), _member(std::move(member)) {}

private:
    Future<> run() override;
    Future<> followWindow(bool isVisible);

    MemberPtr _member;
    Ref<DisplayObject> _closeButton;
};

}  // namespace game
