/*
 * Resolves the enemy ids of a battle group into master records, row by row, and joins the front
 * row's names for display. Each call looks the ids up afresh.
 */
#include "game/model/enemy/EnemyPartyInfo.h"

#include "game/model/enemy/EnemyInfo.h"
#include "game/service/MasterService.h"
#include "orvel/util/StringUtil.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

// Order and repeats are kept: if 9 is unknown, the ids 5, 5, 9 give the record of 5 twice and one
// report.
std::vector<const EnemyInfo*> enemyInfosOf(const std::vector<int>& enemyIds) {
    std::vector<const EnemyInfo*> infos;
    for (const int id : enemyIds) {
        if (const EnemyInfo* info = $master().getEnemyById(id)) {
            infos.push_back(info);
        } else {
            Runtime::reportDefect("the master data lack enemy " + std::to_string(id));
        }
    }
    return infos;
}

}  // namespace

std::vector<const EnemyInfo*> EnemyPartyInfo::getFrontEnemyInfos() const {
    return enemyInfosOf(enemyInfoIds);
}

std::vector<const EnemyInfo*> EnemyPartyInfo::getBackEnemyInfos() const {
    return enemyInfosOf(backEnemyInfoIds);
}

std::string EnemyPartyInfo::displayText() const {
    std::vector<std::string> names;
    for (const EnemyInfo* info : getFrontEnemyInfos()) names.push_back(info->name);
    return StringUtil::concat(names, "、");
}

}  // namespace game
