#pragma once

#include "game/view/party/StatusColumn.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// One member on a button of a target picker. The room above the name is for the member's figure.
class SingleStatusWindowView : public FramedWindow {
public:
    SingleStatusWindowView() : FramedWindow(90, 100) {}

    const Ref<HpMpGuageBg2> g2 = $(make<HpMpGuageBg2>()).pos(10, 63).addTo(this);
    const Ref<HpMpGuageBg2> g1 = $(make<HpMpGuageBg2>()).pos(10, 45).addTo(this);
    const Ref<NWGuageHpLong> hpGuage = addGaugeIn<NWGuageHpLong>(g1, this);
    const Ref<NWGuageSpLong> spGuage = addGaugeIn<NWGuageSpLong>(g2, this);
    Ref<TextField> tfName = $cell("", 2, 28, 86, 9).center().addTo(this);
    const Ref<TextField> tfHp = addFiguresOver(g1, 84, this);
    const Ref<TextField> tfSp = addFiguresOver(g2, 84, this);
    const Ref<TextField> tfState = $label("", 76, 14, 9).center().middle().autoScale().pos(7, 80).addTo(this);
};

}  // namespace game
