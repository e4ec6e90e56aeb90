#pragma once

namespace game {

/// The ids under which battle states are saved. BURN to TIRED are the bad states.
struct StateId {
    enum : int {
        BURN,
        FROSTBITE,
        BLIND,
        SLEEP,
        CONFUSE,
        SILENCE,
        DISABLE_POSE,
        TIRED,
        ATTENTION,
        CHARGE,
        SHIELD,
        WEAPON,
        SPEED,
        MAGIC_SHIELD,
        MAGIC_BARRIER,
        AUTO_HEAL,
        COUNTER,
        HIT,
        MAXHP,
        UPSET,
        NEAR_DEATH,
    };
};

}  // namespace game
