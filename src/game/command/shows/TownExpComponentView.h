#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Gauges.h"

namespace game {

/// The town's level, and how far it is from the next.
class TownExpComponentView : public FramedWindow {
public:
    explicit TownExpComponentView(const Member& town);

    const Ref<HpMpGuageBg3> hp_guage_bg1 = $(make<HpMpGuageBg3>()).pos(41, 20).addTo(this);
    const Ref<NWLongGuageHp> meterExp = addChild(make<NWLongGuageHp>(100, 100));
    const Ref<TextField> tfLevel = $label("10", 22, 14, 11).right().middle().pos(93, 6).addTo(this);
};

}  // namespace game
