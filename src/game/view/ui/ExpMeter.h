#pragma once

#include <array>

#include "game/view/ui/Gauges.h"

namespace game {

/// A meter that shows gained levels as laps takes the next pair for each. Pair 0 is the experience already held.
struct ExpMeterColors {
    ExpMeterColors() = delete;

    static constexpr std::array<std::uint32_t, 7> TOP{0x2F8FEF, 0x00CC66, 0xFFFF33, 0xFFCC00,
                                                      0xFF6666, 0xFF6699, 0xAF78E6};
    static constexpr std::array<std::uint32_t, 7> BOTTOM{0x0160BF, 0x339900, 0xFF9900, 0xFF6600,
                                                         0xFF0000, 0xFF1678, 0x990066};

    static constexpr GaugeColors ofLap(int lap) { return {TOP[lap % TOP.size()], BOTTOM[lap % BOTTOM.size()]}; }
};

/// A gauge that can change its colours.
class ExpMeter : public Gauge {
public:
    ExpMeter(int meterWidth, int meterHeight, double max, double current)
        : Gauge(meterWidth, meterHeight, ExpMeterColors::ofLap(0), max, current) {}

    void changeColor(std::uint32_t top, std::uint32_t bottom);
    /// Makes it visible, with that value and in the colours of that lap.
    void showLap(int lap, double current, double max);
};

}  // namespace game
