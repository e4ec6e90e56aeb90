/*
 * Fills the game's master tables from one JSON document. A reader goes through the tables in a
 * fixed order, turns each row into a record and files it under its id; a duplicate id stops the
 * reading. The reader remembers the current table and row, so that any failure can be reported
 * with its place.
 */
#include "game/service/master/MasterTables.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillPose.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/item/ItemInfoRecipe.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/master/MasterJson.h"
#include "game/model/stage/Stage.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace game {

namespace {

// Used for a single pass. It holds references, so the document and the tables must outlive it.
class MasterTableReader {
public:
    MasterTableReader(const Json& master, MasterTables& tables) : _master(master), _tables(tables) {}

    // Items name skills, and enemies name both, so the order matters.
    void readAll() {
        // One handler serves all tables, since _tableName and _row tell where the reading stood.
        try {
            readSkills<SkillAbilityTolerance>("SkillAbilityTolerance");
            readSkills<SkillAbilityParameterChange>("SkillAbilityParameterChange");
            readSkills<SkillAbilityOther>("SkillAbilityOther");
            readSkills<SkillMagic>("SkillMagic");
            readSkills<SkillWaza>("SkillWaza");
            readSkills<SkillPose>("SkillPose");
            readSkills<SkillAbilityTriggered>("SkillAbilityTriggered");
            readItems<ItemInfoWeapon>("ItemInfoWeapon");
            readItems<ItemInfoArmor>("ItemInfoArmor");
            readItems<ItemInfoShield>("ItemInfoShield");
            readItems<ItemInfoAccessary>("ItemInfoAccessary");
            readItems<ItemInfoUse>("ItemInfoUse");
            readItems<ItemInfoRecipe>("ItemInfoRecipe");
            readTreasureBoxes("ItemInfoTreasureBox");
            readEnemies("EnemyInfo");
            readStages("Stage");
            readDailySale("DailySaleInfo");
        } catch (const std::exception& error) {
            throw MasterRowError(_tableName, _row, error.what());
        }
    }

private:
    const Json& open(const char* tableName) {
        // Set before the check, so that a missing table is reported by name. Row 0 means that no
        // row has been reached.
        _tableName = tableName;
        _row = 0;
        if (!_master.contains(tableName)) throw FormatError("it is missing");
        return requireList(_master.at(tableName));
    }

    // Row 0 is the header.
    const MasterRow* nextRow(const Json& table) {
        // The first call for a table reads its header, and each call then moves on one row. A
        // table of 4 entries gives rows 1, 2 and 3 and then null; an empty one, or one with only a
        // header, gives null at once.
        if (_row == 0 && !table.empty()) _header.emplace(table[0]);
        return ++_row < table.size() ? &_header->toRow(table[_row]) : nullptr;
    }

    template <class Kind>
    void readSkills(const char* tableName) {
        const Json& table = open(tableName);
        while (const MasterRow* row = nextRow(table)) {
            const std::shared_ptr<const Kind> skill = Kind::parse(*row);
            // All kinds of skill share one store, so an id must be unique across their tables.
            add(_tables.skills, skill->id, skill, "Skill.id conflict");
            addIfBehavior(skill);
        }
    }

    template <class Kind>
    void readItems(const char* tableName) {
        // Item tables may be absent, unlike those for skills, enemies, stages and the daily sale.
        if (!_master.contains(tableName)) return;
        const Json& table = open(tableName);
        while (const MasterRow* row = nextRow(table)) addItem<Kind>(*row);
    }

    // Boxes are a list of objects, without a header.
    void readTreasureBoxes(const char* tableName) {
        if (!_master.contains(tableName)) return;
        for (const Json& box : open(tableName)) {
            // Counted by hand because nextRow() is not used. The first box is row 1.
            ++_row;
            addItem<ItemInfoTreasureBox>(toMasterRow(box)).parseContents(box);
        }
    }

    void readEnemies(const char* tableName) {
        const Json& table = open(tableName);
        while (const MasterRow* row = nextRow(table)) {
            const auto enemy = std::make_shared<EnemyInfo>(EnemyInfo::parse(*row));
            add(_tables.enemies, (*row)["id"].toInt(), enemy, "enemyInfo.id conflict");
        }
    }

    // A row without an id is one more floor of the stage above; one without an event file either ends the table.
    void readStages(const char* tableName) {
        const Json& table = open(tableName);
        // Points at the stage that the rows without an id extend. It stays valid because the table
        // of stages shares ownership of it.
        Stage* stageAbove = nullptr;
        while (const MasterRow* row = nextRow(table)) {
            const MapInitialData floor = parseFloor(*row);
            // The id is tested first, so a row with an id starts a stage even if its event is
            // empty. Rows after the end mark are not read.
            if (!(*row)["id"].isBlank()) {
                stageAbove = &addStage(*row, floor);
            } else if (floor.event.empty()) {
                return;
            } else if (stageAbove) {
                stageAbove->addFloorInitialData(floor);
            } else {
                throw FormatError("a floor comes before the first stage");
            }
        }
    }

    void readDailySale(const char* tableName) {
        const Json& table = open(tableName);
        while (const MasterRow* row = nextRow(table)) _tables.dailySale.push_back(DailySaleInfo::parse(*row));
    }

    static MapInitialData parseFloor(const MasterRow& row) {
        return {
            .event = row["event"].toText(),
            .x = row["x"].toInt(),
            .y = row["y"].toInt(),
            .direction = Direction::fromString(row["direction"].toText()),
            .name = row["name"].toText(),
        };
    }

    Stage& addStage(const MasterRow& row, const MapInitialData& firstFloor) {
        const auto stage = std::make_shared<Stage>(firstFloor);
        stage->parse(row);
        if (!_tables.stages.try_emplace(stage->id, stage).second) {
            throw FormatError(fmt::format("Stage.id conflict:{}", stage->id));
        }
        // Only the event of the first floor leads to the stage. Several stages may start with the
        // same event, and are listed in table order.
        _tables.eventStages[firstFloor.event].push_back(stage->id);
        return *stage;
    }

    template <class Kind>
    Kind& addItem(const MasterRow& row) {
        const auto item = std::make_shared<Kind>();
        // The record must be parsed before it is added, because its id comes from the row.
        item->parse(row);
        add(_tables.items, item->id, item, "ItemInfo.id conflict");
        addIfBehavior(item);
        return *item;
    }

    template <class Kind>
    void addIfBehavior(const std::shared_ptr<Kind>& record) {
        // Decided at compile time for each kind. Skills and items that are behaviours share this
        // store, so their ids must not collide with each other either.
        if constexpr (std::is_base_of_v<Behavior, Kind>)
            add(_tables.behaviors, record->id, record, "Behavior conflict");
    }

    // A store that refuses an id ends the whole reading. The message names the record that came
    // second.
    static void add(auto& store, int id, const auto& record, const char* conflict) {
        if (!store.add(id, record)) throw FormatError(fmt::format("{}: {} (id {})", conflict, record->name, id));
    }

    const Json& _master;
    MasterTables& _tables;
    const char* _tableName = "";
    // Replaced at the first row of each table that has a header.
    std::optional<MasterHeader> _header;
    size_t _row = 0;
};

}  // namespace

// Row 0 is left out of the message: a missing table gives "table Stage: it is missing", and a
// fault in row 3 gives "table Stage, row 3: " and the reason. The parts are also kept as fields.
MasterRowError::MasterRowError(const std::string& table, size_t row, const std::string& reason)
    : FormatError(fmt::format("_master/master.json: table {}{}: {}", table, row > 0 ? fmt::format(", row {}", row) : "",
                              reason)),
      table(table),
      row(row),
      reason(reason) {}

// Fills this object in place. If it throws, the records read up to then remain.
void MasterTables::read(const Json& master) {
    MasterTableReader(master, *this).readAll();
}

}  // namespace game
