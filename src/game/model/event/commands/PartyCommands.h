#pragma once

#include "game/model/event/PointInt.h"

// Moving and showing the party. A speed runs from -3 to 2. A target is 0 to 2 for a member, 3 for the companion and
// 4 for all.
namespace game::cmd {

struct PlayerMove {
    static constexpr int TYPE_STEPS = 0;
    static constexpr int TYPE_TO_POINT = 1;

    int type = TYPE_STEPS;
    int direction = 0;
    int distance = 0;
    int speed = 0;
    bool wait = false;
    PointInt point;
    COMMAND_FIELDS(PlayerMove, type, direction, distance, speed, wait, point)
};

struct PlayerDirection {
    int direction = 0;
    int target = 0;
    COMMAND_FIELDS(PlayerDirection, direction, target)
};

struct PlayerDirectionLock {
    COMMAND_FIELDS(PlayerDirectionLock)
};

struct PlayerDirectionUnlock {
    COMMAND_FIELDS(PlayerDirectionUnlock)
};

struct PlayerVisible {
    COMMAND_FIELDS(PlayerVisible)
};

struct PlayerInvisible {
    COMMAND_FIELDS(PlayerInvisible)
};

struct PlayerEmotion {
    int memberId = 0;  // a target
    int emotion = 0;
    int direction = 0;
    COMMAND_FIELDS(PlayerEmotion, memberId, emotion, direction)
};

struct GatherAll {
    COMMAND_FIELDS(GatherAll)
};

/// The player and an event's character walk up to each other.
struct ConflictMove {
    int id = 0;
    int speed = 0;
    COMMAND_FIELDS(ConflictMove, id, speed)
};

struct MovePoint {
    int x = 0;
    int y = 0;
    COMMAND_FIELDS(MovePoint, x, y)
};

struct RecPos {
    COMMAND_FIELDS(RecPos)
};

struct ReturnPos {
    COMMAND_FIELDS(ReturnPos)
};

struct AnywherePass {
    COMMAND_FIELDS(AnywherePass)
};

struct StepStart {
    COMMAND_FIELDS(StepStart)
};

struct StepStop {
    COMMAND_FIELDS(StepStop)
};

struct Flip {
    COMMAND_FIELDS(Flip)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using PartyCommands =
    List<PlayerMove, PlayerDirection, PlayerDirectionLock, PlayerDirectionUnlock, PlayerVisible, PlayerInvisible,
         PlayerEmotion, GatherAll, ConflictMove, MovePoint, RecPos, ReturnPos, AnywherePass, StepStart, StepStop, Flip>;

}  // namespace game::cmd
