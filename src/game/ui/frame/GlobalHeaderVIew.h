#pragma once

#include "game/view/ui/Gauges.h"
#include "platform/text/TextField.h"

namespace game {

/// The header's layout: the rank, two gauges and two purses, side by side.
class GlobalHeaderVIew : public Sprite {
public:
    GlobalHeaderVIew();

    Ref<TextField> tfRank;
    Ref<GuageRankExp> GuageRankExp_;
    Ref<TextField> tfNextExp;
    Ref<GuageStamina> GuageStamina_;
    Ref<TextField> tfStamina;
    Ref<TextField> tfStaminaTime;
    Ref<TextField> tfPlatinum;
    Ref<TextField> tfMoney;
};

}  // namespace game
