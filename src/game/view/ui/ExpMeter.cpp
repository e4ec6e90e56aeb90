/*
 * Recolours a gauge by its corners, and picks the colours by lap.
 */
#include "game/view/ui/ExpMeter.h"

namespace game {

void ExpMeter::changeColor(std::uint32_t top, std::uint32_t bottom) {
    // Corners 0 and 1 take the top colour, 2 and 3 the bottom one.
    for (const int corner : {0, 1}) quad_レイヤー1->setVertexColor(corner, top);
    for (const int corner : {2, 3}) quad_レイヤー1->setVertexColor(corner, bottom);
    reset();
    initView();
}

void ExpMeter::showLap(int lap, double current, double max) {
    // Laps wrap around the seven pairs: lap 8 takes pair 1.
    const GaugeColors colors = ExpMeterColors::ofLap(lap);
    changeColor(colors.top, colors.bottom);
    refresh(current, max);
    setVisible(true);
}

}  // namespace game
