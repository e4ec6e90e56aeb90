#pragma once

#include "game/model/enemy/EnemyInfo.h"
#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "orvel/util/RandomUtil.h"

namespace game {

/// Loads the baked master data, and puts a town in play for battles to be fought in.
inline void enterRealGame() {
    const Future<> loaded = $master().load();
    Runtime::current().advance(0.1);
    loaded.value();
    UserData::current().currentStageState = std::make_shared<StageState>();
}

inline MemberPtr randomFighter(int level) {
    for (;;) {
        const MemberPtr member =
            DiagnoseService::current().debugCreate("たろう", RandomUtil::pick(JobHolder::DATAS()), level);
        if (!member->isMaterialJob()) return member;
    }
}

inline int randomEnemyId() {
    return std::stoi(RandomUtil::pick($master().getAllEnemy())->id);
}

}  // namespace game
