#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/view/member/ParameterFields.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A narrow card of a creature's parameters, with a button that opens its full status.
class SimpleStatusWindow : public FramedWindow, public ParameterFields {
public:
    explicit SimpleStatusWindow(MemberPtr creature);

    const MemberPtr member;
    Ref<TextField> labelLevel;
    Ref<TextField> tfLevel;
    Ref<TextField> tfJob;
    Ref<TextField> tfName;
    Ref<DetailInfoSmallButton> DetailInfoSmallButton_;
};

}  // namespace game
