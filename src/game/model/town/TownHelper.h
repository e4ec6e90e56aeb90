#pragma once

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"

namespace game {

/// The town that grows is a creature itself; its level is the town's.
class TownHelper {
public:
    TownHelper() = delete;

    static MemberPtr createIntialTown();
    /// The player's town, made first when the record has none.
    static MemberPtr townMember();
    /// A new special supporter made from a random resident; null when there is none.
    static MemberPtr choiceHitogataInTown();
};

}  // namespace game
