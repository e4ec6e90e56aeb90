#pragma once

namespace game {

class Battler;

struct PirukeSkillPointUtil {
    /// The points towards the cheer that one hit earns: 1 to 30 on a member, none on anybody else.
    static int getPointByDamage(int damage, const Battler& target);
};

}  // namespace game
