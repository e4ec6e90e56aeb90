#pragma once

#include <string>

#include "platform/core/Runtime.h"

namespace game {

/// What one field map leaves for the next, so that music which both share plays on.
class MapMusic {
public:
    /// Without ".mp3"; empty while no map's music plays.
    static std::string& currentBgmName() { return platform::single<MapMusic>()._currentBgmName; }

private:
    std::string _currentBgmName;
};

}  // namespace game
