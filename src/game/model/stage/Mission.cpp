/*
 * Describes the extra goals of a stage to the player and judges whether a run has met them. Both
 * switches read param1 and param2 according to the mission type, so a new type needs a case in
 * each. Run figures come from the StageState, while the party comes from the current user data.
 */
#include "game/model/stage/Mission.h"

#include "game/model/enemy/EnemyInfo.h"
#include "game/model/event/MapEvent.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

constexpr const char* UNKNOWN_MISSION = "？？？？？";

std::string describeDefeats(int enemyId, int count) {
    const EnemyInfo* enemy = $master().getEnemyById(enemyId);
    // An enemy missing from the master data, or a count below one, shows the placeholder instead.
    if (!enemy || count <= 0) return UNKNOWN_MISSION;
    return count == 1 ? enemy->name + "を倒す" : fmt::format("{}を{}匹 倒す", enemy->name, count);
}

bool isEveryFloorDefeated(const StageState& run) {
    if (!run.stage) return false;
    // Floors are checked one by one, and a single floor with enemies left fails the mission. The
    // index stays below totalFloor(), so getMapInitialData cannot give null here.
    for (int floor = 0; floor < run.stage->totalFloor(); ++floor) {
        // A floor's flag is stored by archiveMapEvent, so the map in play may be ahead of it and
        // is asked directly.
        const bool isHere = run.mapEvent && run.mapEvent->fileName == run.stage->getMapInitialData(floor)->event;
        const bool defeated = isHere ? run.mapEvent->isDefeatAllEnemies() : run.isDefeatAllEnemies(floor);
        if (!defeated) return false;
    }
    return true;
}

}  // namespace

int Mission::uniqueId() const {
    // Slots run from 0 to 2, so ids of different stages cannot meet: stage 12, slot 2 gives 122,
    // and stage 13, slot 0 gives 130. The sum is done in double, where it cannot overflow an int.
    return toInt32(stageId * 10.0 + missionIndex);
}

std::string Mission::createDisplayText() const {
    using enum MissionType;
    switch (type) {
        case DEFEAT_ENEMIES: return describeDefeats(param1, param2);
        case DEFEAT_ALL_ENEMY_BATTLES: return "すべての敵を倒す";
        case JOB_RANK: return JobRankHolder::getNameById(param1) + "だけでクリア";
        case JOB_TYPE: {
            const Job* job = JobHolder::get(param1);
            return job ? job->displayName + "を含むパーティーでクリア" : UNKNOWN_MISSION;
        }
        case NUM_OF_MEMBERS:
            return param1 == 1 ? "メンバー1人でクリア" : fmt::format("メンバー{}人以内でクリア", param1);
        case NUM_OF_TURNS: return fmt::format("{}ターン以内でクリア", param1);
        case WITHIN_SPECIFIED_DAMAGES:
            return param1 == 0 ? "ダメージをうけずにクリア" : fmt::format("{}ダメージ以内でクリア", param1);
        case NO_MAGIC: return "魔法を使わずにクリア";
        case NO_HEAL: return "回復を使わずにクリア";
    }
    // The type is cast from a number in the master data, so a value outside the enum ends up here.
    return UNKNOWN_MISSION;
}

bool Mission::isComplete(const StageState& run) const {
    const MemberList party = UserData::current().partyMembers();
    const auto hasRank = [this](const MemberPtr& member) { return member->job->jobRank == param1; };
    const auto hasJob = [this](const MemberPtr& member) { return member->job->id == param1; };

    using enum MissionType;
    switch (type) {
        case DEFEAT_ENEMIES: return run.getDefeatEnemyCount(param1) >= param2;
        case DEFEAT_ALL_ENEMY_BATTLES: return isEveryFloorDefeated(run);
        // all_of holds for an empty party, whereas the any_of of JOB_TYPE does not.
        case JOB_RANK: return std::ranges::all_of(party, hasRank);
        case JOB_TYPE: return std::ranges::any_of(party, hasJob);
        case NUM_OF_MEMBERS: return std::ssize(party) <= param1;
        case NUM_OF_TURNS: return run.totalTurn <= param1;
        case WITHIN_SPECIFIED_DAMAGES: return run.totalDamage <= param1;
        case NO_MAGIC: return !run.useMagic;
        case NO_HEAL: return !run.useHeal;
    }
    return false;
}

}  // namespace game
