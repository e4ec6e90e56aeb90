/*
 * Holds what happens during a run: flags for each event file, maps left behind, loot, defeats and
 * counters. changeCurrentEvent selects the flag set that lflags() gives out, while archiveMapEvent
 * stores a map as bytes for loadMapEventFromArchive to rebuild. The restriction queries ask the
 * stage and answer false without one. read and write must go through the fields in the same order,
 * and fields added later are read only from streams that have them.
 */
#include "game/model/stage/StageState.h"

#include "game/model/event/MapEventUtil.h"
#include "game/model/item/DropItem.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/Stage.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/treasure/TreasureBoxItem.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// A find is saved as its item id and one more number: the stage of a box, the count of anything else.
void writeFinds(DataWriter& writer, const ItemList& finds) {
    writer.writeCount(finds.size());
    for (const ItemPtr& find : finds) {
        const auto* box = dynamic_cast<const TreasureBoxItem*>(find.get());
        writer.writeInt(find->itemInfoId());
        // A box's own count is not saved, since its second number is taken up by the stage.
        writer.writeInt(box ? box->stageId() : find->num);
    }
}

ItemList readFinds(DataReader& reader) {
    ItemList finds;
    for (int left = reader.readCount(); left > 0; --left) {
        const int itemId = reader.readInt();
        const int stageOrCount = reader.readInt();
        // Boxes are tested first because the general lookup below would accept them too and take
        // the stage for a count. With 12 as the second number, a box comes from stage 12, while
        // another item comes as 12 pieces.
        if ($master().getItemInfoById<ItemInfoTreasureBox>(itemId)) {
            finds.push_back(std::make_shared<TreasureBoxItem>(itemId, stageOrCount));
        } else if ($master().getItemInfoById(itemId)) {
            finds.push_back(Item::create(itemId, stageOrCount));
        } else {
            // Both numbers have been read already, so the next find still starts at the right
            // place.
            Log::warning("The unknown item {} is left out of the stage in play", itemId);
        }
    }
    return finds;
}

MapEventPtr readCurrentMap(DataReader& reader) {
    if (!reader.readBoolean()) return nullptr;
    if (reader.version() >= 38) return reader.read<MapEventPtr>();
    // Streams before version 38 hold the map as JSON text in a byte array instead of as a binary
    // record.
    return MapEventUtil::fromJSON(parseJson(asText(reader.readByteArray()), "the saved map"));
}

}  // namespace

void StageState::changeCurrentEvent(const std::string& eventFile) {
    _currentEvent = eventFile;
    // lflags() looks the set up by _currentEvent, so the name has to be assigned first. A file
    // entered for the first time gets a set with flag 0 raised; on a return the existing set is
    // kept with all its flags.
    if (!lflags()) _lflags.put(eventFile, {}).set(0);
}

BitSet* StageState::lflags() {
    // Null until an event file has been chosen. The choice is not saved, so a freshly loaded state
    // needs changeCurrentEvent before its flags can be reached.
    return _currentEvent ? _lflags.get(*_currentEvent) : nullptr;
}

const BitSet* StageState::lflags() const {
    return _currentEvent ? _lflags.get(*_currentEvent) : nullptr;
}

void StageState::archiveMapEvent(const MapEvent& map) {
    DataWriter writer;
    writer.writeItem(map);
    // The bytes are a snapshot: later changes to the map do not reach it until it is archived
    // again, which replaces the entry.
    _archivedMaps[map.fileName] = std::move(writer).getByteArray();

    // Without a stage, or for a file that is none of its floors, the index is -1 and no floor flag
    // is touched.
    const int floor = stage ? stage->getFloorIndexByEvent(map.fileName) : -1;
    if (floor >= 0) allDefeatFloors.set(floor, map.isDefeatAllEnemies());
}

MapEventPtr StageState::loadMapEventFromArchive(const std::string& eventFile) const {
    const auto archived = _archivedMaps.find(eventFile);
    // Each call builds a new map from the bytes, so changes to it are lost unless it is archived
    // again.
    return archived == _archivedMaps.end() ? nullptr : DataReader(archived->second).read<MapEventPtr>();
}

void StageState::addItem(const DropItem& drop) {
    // Every drop becomes an entry of its own with a count of 1, even when the same item is already
    // there.
    items.push_back(Item::create(drop.itemInfoId, 1));
}

bool StageState::hasTreasureOrDropItem() const {
    return !items.empty() || !treasures.getAllTreasures().empty();
}

int StageState::getDefeatEnemyCount(int enemyId) const {
    return valueOrDefault(_defeatCounts, enemyId);
}

void StageState::addDefeatEnemyCount(int enemyId, int amount) {
    _defeatCounts[enemyId] += amount;
}

bool StageState::isTown() const {
    return !stage && mapEvent && !mapEvent->isStageSelectFile();
}

bool StageState::isTraining() const {
    return stage && stage->tag == "training_load";
}

bool StageState::restrictMagic() const {
    return stage && stage->restrictMagic;
}

bool StageState::restrictPhysic() const {
    return stage && stage->restrictPhysic;
}

bool StageState::restrictHeal() const {
    return stage && stage->restrictHeal;
}

bool StageState::restrictDefense() const {
    return stage && stage->restrictDefense;
}

bool StageState::weak() const {
    return stage && stage->weak;
}

bool StageState::naturalThunder() const {
    return stage && stage->naturalThunder;
}

bool StageState::disableSupporter() const {
    return stage && stage->disableSupporter;
}

void StageState::read(DataReader& reader) {
    const int version = reader.version();
    reader.readItem(_lflags);
    if (version >= 39) _archivedMaps = reader.readMap<std::string, Bytes>();
    if (version >= 61) reader.readItem(allDefeatFloors);
    // An id that the master data does not know gives null, and the run then goes on as one without
    // a stage.
    stage = $master().getStageById(reader.readInt());
    gold = reader.readInt();
    crystal = reader.readInt();
    items = readFinds(reader);
    if (version >= 40) reader.readItem(treasures);
    mapEvent = readCurrentMap(reader);
    totalTurn = reader.readInt();
    totalDamage = reader.readInt();
    useMagic = reader.readBoolean();
    useHeal = reader.readBoolean();
    _defeatCounts = reader.readMap<int, int>();
    // Fields that a stream lacks keep what the object already held. Version 38, for example, has
    // this count and the binary map, but no archived maps (39), treasures (40) or floor flags
    // (61).
    if (version >= 35) escapeCount = reader.readInt();
    continueCount = reader.readInt();
}

void StageState::write(DataWriter& writer) const {
    // The stage select map is not saved; null is written in its place, so such a state loads
    // without a current map.
    const bool isOnFieldMap = mapEvent && !mapEvent->isStageSelectFile();
    writer.writeItem(_lflags);
    writer.writeItems(_archivedMaps);
    writer.writeItem(allDefeatFloors);
    writer.writeInt(stage ? stage->id : NO_STAGE_ID);
    writer.writeInt(gold);
    writer.writeInt(crystal);
    writeFinds(writer, items);
    writer.writeItem(treasures);
    writer.writeItemOrNull(isOnFieldMap ? mapEvent : nullptr);
    writer.writeInt(totalTurn);
    writer.writeInt(totalDamage);
    writer.writeBoolean(useMagic);
    writer.writeBoolean(useHeal);
    writer.writeItems(_defeatCounts);
    writer.writeInt(escapeCount);
    writer.writeInt(continueCount);
}

}  // namespace game
