#pragma once

#include "game/model/event/Event.h"
#include "game/model/event/PlacedObjects.h"
#include "game/model/event/Treasure.h"

namespace game {

// What a map places without a script of its own. Each is an ordinary event, once it has been built.

/// Vanishes when the player talks to it with its key. Throws for a kind of door that has none.
struct DoorEvent : Event {
    DoorEvent(const Door& door, int eventId);
};

struct WarpPointEvent : Event {
    WarpPointEvent(const WarpPoint& warpPoint, int eventId);
};

/// Notices the party as it enters the room, walks up to it and fights.
struct EnemyBattleEvent : Event {
    EnemyBattleEvent(const EnemyBattle& battle, int eventId);
};

struct TreasureEvent : Event {
    TreasureEvent(const Treasure& treasure, int eventId, bool isGot);

private:
    void choosePicture(const Treasure& treasure, bool isGot);
};

}  // namespace game
