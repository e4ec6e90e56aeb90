/*
 * Looks up a value by level: of {10, 20}, level 2 gives 20 and level 3 NaN.
 */
#include "game/model/trigger/Triggered.h"

#include "platform/core/Numbers.h"

namespace game {

double Triggered::getValueByLevel(int level) const {
    return level >= 1 && level <= std::ssize(values) ? values[level - 1] : platform::NOT_A_NUMBER;
}

}  // namespace game
