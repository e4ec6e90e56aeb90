/*
 * Scores a hit by the share of the target's maximum HP it takes: 40 damage out of 100 gives 10
 * points.
 */
#include "game/model/companion/PirukeSkillPointUtil.h"

#include <algorithm>

#include "game/model/battler/Battler.h"
#include "platform/core/Numbers.h"

namespace game {

int PirukeSkillPointUtil::getPointByDamage(int damage, const Battler& target) {
    if (!target.isMember()) return 0;
    return std::clamp(toInt32(double(damage) / target.parameter().maxHp * 25), 1, 30);
}

}  // namespace game
