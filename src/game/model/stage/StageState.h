#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/model/event/GetTreasures.h"
#include "game/model/item/Item.h"
#include "game/model/save/StringBitSetDictionay.h"

namespace game {

class MapEvent;
class Stage;
struct DropItem;

/// The map that the player is on and the run that it belongs to: of a stage, or a visit to a town or the world map.
class StageState {
public:
    static constexpr int NO_STAGE_ID = -1;

    const Stage* stage = nullptr;        ///< null in a town and on the world map
    std::shared_ptr<MapEvent> mapEvent;  ///< the current map; may be null

    // What the run has found. It becomes the player's when the stage is won or suspended.
    int gold = 0;
    int crystal = 0;
    ItemList items;  ///< one stack a drop
    GetTreasures treasures;

    int totalTurn = 0;
    int totalDamage = 0;
    bool useMagic = false;
    bool useHeal = false;
    int escapeCount = 0;
    int continueCount = 0;
    BitSet allDefeatFloors;  ///< the floors that were last left with every battle won
    /// Won, and its loot and rewards paid; what comes after the clear may still show it. Never saved, so that a restart
    /// cannot resume the run and pay it once more.
    bool isPaidOut = false;

    StageState() = default;
    explicit StageState(const Stage* played) : stage(played) {}

    /// A file's local flags begin with flag 0 on.
    void changeCurrentEvent(const std::string& eventFile);
    /// The local flags of the current event file; null until there is one.
    BitSet* lflags();
    const BitSet* lflags() const;

    /// Keeps the state of a map that the player leaves.
    void archiveMapEvent(const MapEvent& map);
    /// The map as it was left; null when the run has not been there.
    std::shared_ptr<MapEvent> loadMapEventFromArchive(const std::string& eventFile) const;
    bool isDefeatAllEnemies(int floorIndex) const { return allDefeatFloors.get(floorIndex); }

    void addItem(const DropItem& drop);
    bool hasTreasureOrDropItem() const;
    int getDefeatEnemyCount(int enemyId) const;
    void addDefeatEnemyCount(int enemyId, int amount = 1);

    bool isTown() const;
    /// The party walks to the goal by itself.
    bool isAutoMove() const { return isTraining(); }
    double monsterExpUpRate() const { return isTraining() ? 3 : 1; }
    double monsterMoneyUpRate() const { return isTraining() ? 3 : 1; }

    // The stage's rules; all false without a stage.
    bool restrictMagic() const;
    bool restrictPhysic() const;
    bool restrictHeal() const;
    bool restrictDefense() const;
    bool weak() const;
    bool naturalThunder() const;
    bool disableSupporter() const;

    void read(DataReader& reader);
    void write(DataWriter& writer) const;

private:
    bool isTraining() const;

    std::optional<std::string> _currentEvent;
    StringBitSetDictionay _lflags;
    std::map<std::string, Bytes> _archivedMaps;
    std::map<int, int> _defeatCounts;
};

using StageStatePtr = std::shared_ptr<StageState>;

}  // namespace game
