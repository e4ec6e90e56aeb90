/*
 * Turns on one developer switch by its name, using a table that pairs names with member pointers.
 */
#include "game/model/DebugConfig.h"

namespace game {

void DebugConfig::turnOn(std::string_view name) {
    // A new switch needs an entry here as well as its field, since a name without one ends in the
    // throw below.
    constexpr std::pair<std::string_view, bool DebugConfig::*> SWITCHES[] = {
        {"development", &DebugConfig::development},
        {"skipAdMovie", &DebugConfig::skipAdMovie},
        {"dummyAdMovie", &DebugConfig::dummyAdMovie},
        {"showDebugButton", &DebugConfig::showDebugButton},
        {"ignoreBattleEvent", &DebugConfig::ignoreBattleEvent},
        {"highSpeed", &DebugConfig::highSpeed},
        {"skipTitle", &DebugConfig::skipTitle},
    };
    for (const auto& [known, field] : SWITCHES) {
        if (known != name) continue;
        this->*field = true;
        return;
    }
    throw ArgumentError("There is no developer switch named " + std::string(name));
}

}  // namespace game
