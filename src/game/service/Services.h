#pragma once

#include "game/model/Prelude.h"

namespace orvel {
struct Setting;
}

namespace game {

class AchievementService;
class BattleService;
class DebugService;
class DiagnoseService;
class HistoryService;
class LogService;
class MasterService;
class ShopService;
class TreasureBoxService;
class UserDataService;

/// The registry of the game's services. Each is a single of the run and also has an accessor of its own, so a test of
/// the rules can do without `init`: its calls to the server then fail as they would without a network.
class Services {
public:
    /// Once, before any scene: starts the platform client and connects the services to the server and to each other.
    static Services& init(const Setting& setting);
    static Services& instance();

    Services();

    BattleService& battleService;
    LogService& logService;
    MasterService& masterService;
    UserDataService& userDataService;
    DebugService& debugService;
    DiagnoseService& diagnoseService;
    HistoryService& historyService;
    ShopService& shopService;
    TreasureBoxService& treasureBoxService;
    AchievementService& achievementService;
};

}  // namespace game
