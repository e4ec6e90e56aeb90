/*
 * Gives the companion fixed parameters, with no effects applied yet, and starts it at full HP and
 * SP.
 */
#include "game/model/companion/Pekeron.h"

namespace game {

Pekeron::Pekeron() {
    isMemberSide = true;
    nakedParameters = {.maxHp = 9999, .maxSp = 9999, .magicalAttack = 999, .magicalDefense = 999};
    parameterWithEffects = nakedParameters;
    hp = nakedParameters.maxHp;
    sp = nakedParameters.maxSp;
}

}  // namespace game
