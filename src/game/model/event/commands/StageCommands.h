#pragma once

#include <string>
#include <vector>

#include "game/model/event/Direction.h"

// Leading the party through a stage: warps, floors and battles.
namespace game::cmd {

struct Warp {
    std::string event;  // the event file
    int x = 0;
    int y = 0;
    bool resetMapEvent = false;       // loads the map afresh instead of as it was left
    int direction = Direction::NONE;  // NONE keeps the facing
    COMMAND_FIELDS(Warp, event, x, y, resetMapEvent, direction)
};

struct NextFloor {
    int direction = 0;
    COMMAND_FIELDS(NextFloor, direction)
};

struct PrevFloor {
    int direction = 0;
    COMMAND_FIELDS(PrevFloor, direction)
};

struct RoomMove {
    int direction = 0;
    COMMAND_FIELDS(RoomMove, direction)
};

struct StairIn {
    COMMAND_FIELDS(StairIn)
};

struct StageClear {
    COMMAND_FIELDS(StageClear)
};

struct Battle {
    std::vector<int> enemyInfoIds;   // the front row
    std::vector<int> enemyInfoIds2;  // the back row
    int flag = 0;                    // the local flag that a win sets
    bool countDefeat = false;
    std::string bgm = "bgm_battle.mp3";
    bool enableEscape = true;
    std::string bg;  // empty: chosen by the map
    double hpCorrection = 1;
    bool eraseEvent = false;
    COMMAND_FIELDS(Battle, enemyInfoIds, enemyInfoIds2, flag, countDefeat, bgm, enableEscape, bg, hpCorrection,
                   eraseEvent)
};

struct Encounter {
    std::vector<std::string> monsters;
    std::string sound;
    bool zoom = false;
    int zoomX = 0;
    int zoomY = 0;
    int zoomW = 0;
    int zoomH = 0;
    COMMAND_FIELDS(Encounter, monsters, sound, zoom, zoomX, zoomY, zoomW, zoomH)
};

/// The kinds of this file, as `All` (Command.h) lists them.
using StageCommands = List<Warp, NextFloor, PrevFloor, RoomMove, StairIn, StageClear, Battle, Encounter>;

}  // namespace game::cmd
