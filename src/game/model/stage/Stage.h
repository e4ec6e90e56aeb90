#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/stage/MapInitialData.h"
#include "game/model/stage/Mission.h"

namespace game {

class MasterRow;

/// The master record of a dungeon: a main stage on the world map, or a sub-stage.
class Stage {
public:
    static constexpr int ANY_JOB_RANK = -1;

    int id = 0;
    std::string name;
    std::string shortName;
    std::string tag;  ///< the sub-stage type; empty for a main stage
    int needMemberNum = 0;
    int comsumeStamina = 0;
    std::vector<int> needClearStageIds;
    RewardPtr reward;        ///< may be null: nothing to give or show
    int rewardGiveRate = 0;  ///< percent
    bool rewardOnlyOneTIme = false;
    std::string battleBg;         ///< empty: the map decides
    int aimLevel = 0;             ///< the recommended level
    double correctMonsterHp = 0;  ///< counts only above 0
    int limitMemberNum = 0;       ///< 0: no limit
    int limitJobRank = 0;
    bool restrictMagic = false;
    bool restrictPhysic = false;
    bool restrictHeal = false;
    bool restrictDefense = false;
    bool weak = false;
    bool naturalThunder = false;
    bool disableSupporter = false;
    std::string fog;
    std::vector<Mission> missions;

    explicit Stage(MapInitialData firstFloor) : _floors{std::move(firstFloor)} {}

    void parse(const MasterRow& row);
    void addFloorInitialData(MapInitialData floor) { _floors.push_back(std::move(floor)); }

    int totalFloor() const { return static_cast<int>(_floors.size()); }
    /// Null for a floor that the stage does not have.
    const MapInitialData* getMapInitialData(int floorIndex = 0) const;
    /// -1 when no floor uses the file.
    int getFloorIndexByEvent(std::string_view eventFile) const;
    /// The one change that the story makes to a stage. It holds for the rest of the run.
    void replaceFloorEvent(int floorIndex, std::string eventFile) const;

    /// A stage that it needs has never been cleared.
    bool isLocked() const;
    bool isCleared() const;
    bool isSubStage() const { return !tag.empty(); }
    bool isMainStage() const { return tag.empty(); }

private:
    mutable std::vector<MapInitialData> _floors;
};

}  // namespace game
