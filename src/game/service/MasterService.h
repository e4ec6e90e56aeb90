#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/model/master/EventIndex.h"
#include "game/service/master/MasterTables.h"
#include "game/service/master/UniqueNameStore.h"
#include "game/tmx/TilePassages.h"

namespace game {

struct Spot;

/// The game's fixed data. Records live as long as the run; a lookup that finds nothing gives null.
class MasterService : public Owner {
public:
    using StageList = std::vector<const Stage*>;

    /// The installed files, parsed.
    struct Sources {
        Json master;
        Json passages;
        Json eventIndex;
    };

    /// Reads the installed files, then looks for a newer name pack in the background. A fault in a file fails it with
    /// an error that names the place.
    Future<> load();
    /// Reads the installed files at once, and gives the work of parsing them, which touches nothing of the run and may
    /// be done on any thread.
    static std::function<Sources()> readSources();
    /// What `load` does with the parsed files, the tables on this frame and the rest on the next.
    Future<> load(std::shared_ptr<const Sources> sources);

    // What `load` does with master.json, passages.json and eventIndex.json.
    void parseJson(const Json& master);
    void parsePassages(const Json& passages);
    void parseEventIndex(const Json& index) { _eventIndex = EventIndex::parse(index); }

    // ---- Skills

    /// The built-in behaviours come first.
    const Skill* getSkillById(int id) const;
    const Skill* getSkillByName(std::string_view name) const;
    const Skill* getSkillByRefName(std::string_view refName) const;
    std::vector<const Skill*> getLearnableSkills() const;
    const Behavior* getBehaviorById(int id) const;

    // ---- Items

    /// Takes a raw id. Also knows the books, seeds and creature items, which stand in no table.
    const ItemInfo* getItemInfoById(int id) const;
    /// Null as well for an item of another kind.
    template <class Kind>
    const Kind* getItemInfoById(int id) const {
        return dynamic_cast<const Kind*>(getItemInfoById(id));
    }
    /// Also takes "ID:" and a raw id.
    const ItemInfo* getItemInfoByRefName(std::string_view refName) const;
    template <class Kind>
    std::vector<const Kind*> getItemsByType() const {
        std::vector<const Kind*> found;
        for (const ItemInfo* item : _tables.items.all()) {
            if (const auto* ofKind = dynamic_cast<const Kind*>(item)) found.push_back(ofKind);
        }
        return found;
    }
    const std::vector<DailySaleInfo>& dailySale() const { return _tables.dailySale; }

    // ---- Enemies

    const EnemyInfo* getEnemyById(int id) const { return _tables.enemies.find(id); }
    const EnemyInfo* getEnemyByName(std::string_view name) const;
    const std::vector<const EnemyInfo*>& getAllEnemy() const { return _tables.enemies.all(); }

    // ---- Stages. Lists are by ascending id; the tag "" means the main stages, and no tag all of them.

    const Stage* getStageById(int id) const;
    StageList getAllStage(std::optional<std::string_view> tag = {}) const;
    /// The unlocked ones.
    StageList getStage(std::optional<std::string_view> tag = {}) const;
    /// The unlocked sub-stages.
    StageList getAllSubStage() const;
    /// The stages on whose first floor the enemy is met, in the order of the event index.
    StageList getStagesByEnemy(int enemyId) const;

    // ---- Maps

    std::shared_ptr<Spot> getSpotByTownName(std::string_view townName) const;
    std::shared_ptr<Spot> getSpotByStageId(int stageId) const;
    const TilePassages* getTilePassages(std::string_view tileSetImage) const;
    /// Empty for a file without treasures.
    const TreasureIndex& getTreasureIndex(std::string_view eventFile) const;

    // ---- Special names

    UniqueNameStore& uniqueNames() { return _uniqueNames; }
    static int calcHashCode(std::string_view name) { return UniqueNameStore::calcHashCode(name); }
    std::optional<UniqueNameStore::Range> getUniqueNameObjectIndex(std::string_view name) const {
        return _uniqueNames.find(name);
    }
    double getUniqueNameTimestamp() const { return _uniqueNames.timestamp(); }

private:
    const ItemInfo* getSkillBook(int rawId) const;
    const ItemInfo* getSkillSeed(int id) const;
    const ItemInfo* getHitogata(int id) const;

    MasterTables _tables;
    std::map<std::string, TilePassages, std::less<>> _passages;
    EventIndex _eventIndex;
    UniqueNameStore _uniqueNames;

    // Made when they are first asked for.
    mutable MasterStore<ItemInfo> _skillItems;
    mutable std::map<std::pair<int, int>, ItemInfoHitogata> _hitogataByIdAndRank;
};

MasterService& $master();

}  // namespace game
