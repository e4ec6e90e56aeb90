#pragma once

#include "game/view/ui/Pieces.h"
#include "kestrun/display/meter/QuadBatchMeter.h"

namespace game {

class GuageHp : public QuadBatchMeter {
public:
    GuageHp() : QuadBatchMeter(0, 100, 100) { setTouchable(false); }

protected:
    void initView() override { $quad(40, 4, 0xFF5D90).addToBatch(this); }
};

/// The small gauge under an enemy of the front row.
class EnemyShortHpGuageContainer : public Sprite {
public:
    static constexpr double WIDTH = 42;

    const Ref<Quad> quad_bg = $quad(WIDTH, 6, 0x000000).untouchable().addTo(this);
    const Ref<GuageHp> GuageHp_ = $(make<GuageHp>()).pos(1, 1).addTo(this);
};

}  // namespace game
