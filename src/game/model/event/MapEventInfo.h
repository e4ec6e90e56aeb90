#pragma once

#include <string>

#include "game/model/event/Direction.h"

namespace game {

/// The settings of a map. Scripts change the music and the filter here, so that both outlast a save.
struct MapEventInfo {
    std::string layout;         // the tile map's file
    std::string sound;          // the map's own music
    std::string overrideSound;  // the music that played last; empty before any has
    bool soundStopped = false;
    int filterColor = 0;
    int filterAlpha = 0;  // 0 to 255
    bool filterEnable = false;
    bool stageClear = false;  // leaving through an exit clears the stage
    int startDirection = Direction::DOWN;

    // Notes of the map's author, which are only carried along.
    std::string mapName;
    std::string exitMap;
    int nextId = 0;
    int monsterParty = 0;
    int encounterStep = 0;
    int exitX = 0;
    int exitY = 0;
    int testX = 0;
    int testY = 0;
    bool walk_damage = false;
    bool noWarp = false;
    bool lastDungeon = false;
    bool rideKame = false;
    bool named = false;

    JSON_FIELDS(layout, sound, overrideSound, soundStopped, filterColor, filterAlpha, filterEnable, stageClear,
                startDirection, mapName, exitMap, nextId, monsterParty, encounterStep, exitX, exitY, testX, testY,
                walk_damage, noWarp, lastDungeon, rideKame, named)
};

}  // namespace game
