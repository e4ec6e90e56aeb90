#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// What one treasure holds.
struct TreasureContent {
    int treasureType = 0;  ///< a Treasure::TYPE
    std::string item;      ///< a reference name
    int amount = 0;        ///< of gold or crystals
};

/// The treasures of one event file.
struct TreasureIndex {
    std::vector<std::string> rel;                           ///< files whose treasures count together with these
    std::map<int, TreasureContent> treasures;               ///< by treasure id
    std::map<int, std::vector<TreasureContent>> flagGifts;  ///< what scripts give, by the global flag that records it
};

/// What the event files hold, known without loading them.
struct EventIndex {
    std::map<std::string, TreasureIndex, std::less<>> treasureBoxIndecies;  ///< by event file
    std::map<int, std::vector<std::string>> enemyIndecies;                  ///< the files in which each enemy is met

    static EventIndex parse(const Json& index);
};

}  // namespace game
