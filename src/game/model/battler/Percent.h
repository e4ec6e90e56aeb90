#pragma once

#include "platform/core/Numbers.h"

namespace game {

/// value × rate ÷ 100 without the fraction.
inline int scaleByPercent(double value, double rate) {
    return platform::toInt32(value * rate / 100);
}

}  // namespace game
