#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/task/ModalTask.h"

namespace game {

/// Shows a slot's occupant beside the candidate. After a yes it stays on the scene, which is about to be popped.
class ConfirmChanageMemberTask : public ModalTask<bool> {
public:
    ConfirmChanageMemberTask(DisplayObjectContainer* scene, MemberPtr choicedMember, MemberPtr currentMember)
        : ModalTask(scene), _choicedMember(std::move(choicedMember)), _currentMember(std::move(currentMember)) {}

protected:
    Future<bool> run() override;

private:
    const MemberPtr _choicedMember;
    const MemberPtr _currentMember;
};

}  // namespace game
