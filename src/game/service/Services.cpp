/*
 * Connects the services at start-up and offers them as one set of references. init starts the
 * platform client, hands it to GameServer and hooks up the signals before it asks for the
 * registry. The constructor only binds what the accessors return and does no wiring of its own.
 */
#include "game/service/Services.h"

#include "game/service/BattleService.h"
#include "game/service/GameServer.h"
#include "game/service/LogService.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchievementService.h"
#include "game/service/achievement/AchivementUtil.h"
#include "game/service/debug/DebugService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/history/HistoryService.h"
#include "game/service/shop/ShopService.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "orvel/wobbix/Wobbix.h"
#include "platform/core/Runtime.h"

namespace game {

Services& Services::init(const Setting& setting) {
    Wobbix* client = Wobbix::init(setting);
    GameServer::attach(client);
    // Once the record has been wiped by a hand-over, the client drops its connection too.
    $userData().sigHandedOver.add(client, &Wobbix::disconnect);

    UserData& record = UserData::current();
    // The lambda looks the history service up when crystals are gained, not here.
    record.sigGetCrystal.add([](const HistoryGetCrystal& gain) { $history().putAndSync(gain); });
    record.sigClearStage.add(&AchivementUtil::reportClearStage);
    return instance();
}

Services& Services::instance() {
    return single<Services>();
}

Services::Services()
    : battleService($battle()),
      logService($log()),
      masterService($master()),
      userDataService($userData()),
      debugService(DebugService::current()),
      diagnoseService(DiagnoseService::current()),
      historyService($history()),
      shopService($shop()),
      treasureBoxService($treasureBox()),
      achievementService($achievement()) {}

}  // namespace game
