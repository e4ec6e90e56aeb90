#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A header of 295 by 71 with a creature's figure, job, name and level.
class SimpleMemberWindow : public FramedWindow {
public:
    explicit SimpleMemberWindow(MemberPtr creature);

    const MemberPtr member;
    Ref<TextField> tfJob;
    Ref<TextField> labelLevel;
    Ref<TextField> tfLevel;
    Ref<TextField> tfMaxLevel;
};

}  // namespace game
