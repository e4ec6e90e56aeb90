#pragma once

#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/core/Clock.h"

namespace game {

/// Snapshots of the record and the name history, which developers keep on the server.
class DebugService : public Owner {
public:
    /// The names are decoded; one that the server lacks is empty.
    struct Snapshot {
        Millis created = 0;
        std::string userName;
        std::string deviceName;
        std::string keyString;
    };

    static DebugService& current();

    Future<std::vector<Snapshot>> list();
    Future<> uploadUserData();
    /// Replaces the live record without saving it. A failure changes nothing.
    Future<> downloadUserData(std::string key);
};

}  // namespace game
