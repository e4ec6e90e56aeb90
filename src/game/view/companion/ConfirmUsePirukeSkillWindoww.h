#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Gauges.h"

namespace game {

/// What the cheer does and how far its points have come. The button under the frame works once they are full.
class ConfirmUsePirukeSkillWindoww : public FramedWindow {
public:
    ConfirmUsePirukeSkillWindoww();

    Ref<GuagePirukeSkillPointLong> GuagePirukeSkillPointLong_;
    Ref<TextNaviButtonShort> TextNaviButtonShort_;
    Ref<TextField> tfCannotUse;
};

}  // namespace game
