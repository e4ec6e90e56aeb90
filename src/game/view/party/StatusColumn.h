#pragma once

#include "game/view/ui/Gauges.h"

namespace game {

/// One member's controls in the battle's panel or in the field's strip, which own them.
struct StatusColumn {
    /// Marks the place of the name's picture.
    TextField* tfName = nullptr;
    TextField* tfHp = nullptr;
    TextField* tfSp = nullptr;
    Gauge* hpGuage = nullptr;
    Gauge* spGuage = nullptr;
    GaugeFrame* hpGuageBg = nullptr;
    GaugeFrame* spGuageBg = nullptr;
    /// Null in battle.
    TextField* tfLevel = nullptr;
};

/// Puts a full gauge into its frame, whose parent lies at the origin of `parent`.
template <class Meter>
Ref<Meter> addGaugeIn(const GaugeFrame* frame, Sprite* parent) {
    const auto gauge = parent->addChild(make<Meter>(100, 100));
    frame->seat(gauge);
    return gauge;
}

/// Adds the empty text for the figures over a gauge, centred on its frame.
Ref<TextField> addFiguresOver(const GaugeFrame* frame, double width, Sprite* parent);

}  // namespace game
