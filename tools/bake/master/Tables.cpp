/*
 * Declares the shape of the master tables: their columns, types, fallbacks, references and lists.
 * Small builders make single columns, shared groups are joined with operator+, and each table
 * function combines them into a TableSchema. masterTables() returns the whole set, which drives
 * both the reading of the sources and the check of folder names. Column names serve verbatim as
 * headers in the source files, except that a list goes by its own name there, and as headers in
 * the baked JSON.
 */
#include "bake/master/Tables.h"

#include "bake/master/Lookups.h"

namespace bake {
namespace {

using namespace lookups;
using Columns = std::vector<Column>;

// Without a fallback, a column that a file leaves out is baked as an empty cell.
Column integer(std::string name, std::string fallback = "") {
    return {std::move(name), Column::Type::INTEGER, std::move(fallback)};
}

Column real(std::string name, std::string fallback = "") {
    return {std::move(name), Column::Type::REAL, std::move(fallback)};
}

// Has no fallback, so a flag that is left out reaches the game empty and reads as false.
Column flag(std::string name) {
    return {std::move(name), Column::Type::FLAG};
}

Column text(std::string name, std::string fallback = "") {
    return {std::move(name), Column::Type::TEXT, std::move(fallback)};
}

// The prefix goes in front of every name, and the one fallback holds for the whole group.
Columns integers(std::initializer_list<const char*> names, const std::string& prefix = "",
                 const std::string& fallback = "") {
    Columns columns;
    for (const char* name : names) columns.push_back(integer(prefix + name, fallback));
    return columns;
}

Columns flags(std::initializer_list<const char*> names) {
    Columns columns;
    for (const char* name : names) columns.push_back(flag(name));
    return columns;
}

// Takes left by value so that a chain of temporaries can be moved along. The order of the operands
// becomes the order of the baked columns.
Columns operator+(Columns left, const Columns& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// ---- Groups of columns that several tables share

Columns identity() {
    // A table that starts with this group refuses any row with an empty id or name.
    return {integer("id").required(), text("name").required(), text("refName"), text("explain"), integer("price")};
}

/// `unchanged` is what the seven battle values hold when a row leaves them out.
Columns parameters(const std::string& unchanged = "") {
    // Only the middle group gets the fallback. With parameters("100"), a speed left out becomes
    // 100, while a maxHp left out stays empty.
    return integers({"maxHp", "maxSp"}, "bp:") +
           integers({"physicalAttack", "physicalDefense", "magicalAttack", "magicalDefense", "speed", "hit", "avoid"},
                    "bp:", unchanged) +
           integers({"reduceFire", "reduceIce", "reduceSpark", "reduceWind", "reduceDark", "reduceLight"}, "bp:");
}

// The fallback depends on the table: "0" for SkillAbilityTolerance, "100" for equipment and
// enemies. A cell written empty does not get it and reads as 0.
Columns tolerances(const std::string& unchanged) {
    return integers({"burn", "frostbite", "blind", "sleep", "confuse", "silence", "disablePose", "fire", "ice", "spark",
                     "wind", "dark", "light", "death", "curse", "steal", "blast"},
                    "t:", unchanged);
}

// openUnsaidBounds() finds these columns by their "br:" prefix. The upper bounds have no fallback
// here because their default depends on whether the row has any other bound.
Columns battlerRequirement() {
    return integers({"hpMoreThan", "hpLessThan", "spMoreThan", "spLessThan"}, "br:") +
           Columns{text("br:state").naming(STATE)};
}

// The caller passes the range column in, since active skills require it and usable items do not.
Columns target(Column range) {
    return {std::move(range).naming(RANGE), flag("target:forOpponent"), flag("target:forDeadBattler")};
}

// ---- Skills

TableSchema activeSkillTable(std::string name, const Columns& own) {
    // Columns for both magic and techniques. The ones peculiar to each come after them, through
    // own.
    const Columns shared = {
        text("behaviorType").required().naming(BEHAVIOR_TYPE),
        text("displayMessage"),
        text("effectId").naming(EFFECT),
        text("attribute").naming(ATTRIBUTE),
        text("state").naming(STATE),
        integer("stateEffectiveTurn"),
        real("stateChangeRate"),
        text("selfState").naming(STATE),
        integer("selfStateEffectiveTurn"),
        real("selfStateChangeRate"),
        real("correctSpeed", "1"),
        real("absorbHp"),
        flag("noMove"),
        flag("noNumber"),
        text("pronounceRefName").naming(SKILL_REF_NAME),
    };
    // Takes up to ten entries of type and value, baked as lb1:type, lb1:value up to lb10:value.
    const ListColumn levelBonus{"levelBonus", 1, 10, {text("lb{}:type").naming(BONUS_TYPE), real("lb{}:value")}};
    return {std::move(name), identity() + target(text("target:range").required()) + shared + own, {levelBonus}};
}

TableSchema magicTable() {
    return activeSkillTable("SkillMagic", integers({"consumeSp", "mainValue", "needMagicalAttack"}));
}

// The factors that fall back to 1 do so only when the column is left out; an empty cell reads as
// 0.
TableSchema techniqueTable() {
    return activeSkillTable("SkillWaza", {real("attackCorrect", "1"), real("consumeHpRate"), real("correctHit", "1"),
                                          real("correctImpact", "1"), real("absorbMp")});
}

TableSchema stanceTable() {
    // The battle values of a stance left out of the file become 100, while maxHp, maxSp and the
    // reduce columns stay empty.
    const Columns own = {integer("consumeSp"), integer("maxLevel", "1"), text("pirukeAnimeName")};
    return {"SkillPose", identity() + own + parameters("100")};
}

// Tables without a list, such as SkillAbilityTolerance, leave the last argument out.
TableSchema abilityTable(std::string name, const Columns& own, std::vector<ListColumn> lists = {}) {
    const Columns shared = {integer("maxLevel", "1"), flag("isIndividuality")};
    return {std::move(name), identity() + shared + own, std::move(lists)};
}

// The bare "{}" makes the column names plain numbers, 1 to 10. An entry has a single piece and so
// no colon: "5 10 15" fills columns 1, 2 and 3.
ListColumn valuesByLevel() {
    return {"values", 1, 10, {real("{}")}};
}

TableSchema triggeredAbilityTable() {
    // An ability without a behaviour can leave behaviorId empty or 0, as the column is optional.
    // The timing must be written and must name a known one.
    const Columns own = {
        integer("behaviorId").naming(BEHAVIOR),
        integer("limit", "9999"),
        real("rate", "100"),
        text("timingRequirement").required().naming(TIMING),
        text("ar:subject").naming(RELATION),
        text("ar:target").naming(RELATION),
        text("ar:attribute").naming(ATTRIBUTE),
        text("ar:behaviorType").naming(BEHAVIOR_TYPE),
        flag("ar:isMagic"),
        text("battlerRequirementTarget").naming(RELATION),
        text("displayMessage"),
        flag("isNeedSubjectActive"),
        flag("triggeredWhenConfuse"),
    };
    // Adding battlerRequirement() also brings in the defaulting of upper bounds, which works on
    // the row's cells before they are typed.
    return abilityTable("SkillAbilityTriggered", own + battlerRequirement(), {valuesByLevel()});
}

// ---- Items

TableSchema equipmentTable(std::string name) {
    // The fallbacks of the e: columns and of m:bonusType and m:value hold for files that leave
    // these columns out; an empty cell stays empty.
    const Columns own = {
        text("e:0", "○"),
        text("e:1", "○"),
        text("e:2", "○"),
        text("attribute"),
        text("kind"),
        text("addAbility").naming(SKILL_REF_NAME),
        integer("correctHit", "100"),
        integer("correctAvoid", "100"),
        integer("m:needPoint"),
        text("m:bonusType", "PHYSICAL_ATTACK"),
        text("m:value", "1"),
        text("effectId"),
    };
    // Here the battle values left out stay empty, which reads as 0, whereas tolerances left out
    // become 100.
    return {std::move(name), identity() + own + parameters() + tolerances("100")};
}

TableSchema usableItemTable() {
    const Columns own = {text("effectId").naming(EFFECT), integer("mainValue"), text("displayMessage"),
                         flag("isMaterial"), text("icon")};
    return {"ItemInfoUse", identity() + own + target(text("target:range"))};
}

TableSchema recipeTable() {
    const Columns own = {integer("hintFlag"), integer("makeItemId").required().naming(ITEM), integer("makeNum", "1")};
    // The cell "12:3 15:1" becomes item:1 = 12, num:1 = 3, item:2 = 15 and num:2 = 1. A seventh
    // entry is refused, and each item is looked up.
    return {
        "ItemInfoRecipe", identity() + own, {{"items", 1, 6, {integer("item:{}").naming(ITEM), integer("num:{}")}}}};
}

TableSchema boxTable() {
    const Columns own = integers({"openMin", "needHitogataNum", "needKeyNum", "needCrystal", "itemSlotNum", "goldMin",
                                  "goldMax", "priceGold", "priceCrystal"});
    // boxToJson() recognises these columns by the prefixes "kinds:" and "num:" and relies on kinds
    // being the first piece, so both files have to change together.
    return {BOX_TABLE, identity() + own, {{"candidates", 1, 10, {integer("kinds:{}"), integer("num:{}")}}}};
}

TableSchema boxContentTable() {
    // The box column has no Lookup because boxesToJson() already refuses an unknown box while
    // joining the tables. A file without a group column puts its contents into group 1.
    return {BOX_CONTENT_TABLE,
            {integer("box").required(), integer("group", "1"), integer("startStage", "0"), integer("endStage", "0"),
             integer("itemInfoId").required().naming(ITEM), integer("weight").required()}};
}

TableSchema dailySaleTable() {
    // Rows have no id of their own; the starting stage, the item and the weight must be filled in.
    return {"DailySaleInfo",
            {integer("startStageId").required(), integer("endStageId"), integer("itemInfoId").required().naming(ITEM),
             integer("weight").required()}};
}

// ---- Enemies and stages

TableSchema enemyTable() {
    // References to other enemies, skills and abilities are checked only after the parse, so the
    // order of rows does not matter.
    const Columns own = {
        integer("id").required(),
        text("name").required(),
        text("textureName").required(),
        integer("bestFriend").naming(ENEMY),
        flag("noShadow"),
        text("addStateInfoWithAttack").naming(STATE),
        integer("superSkill").naming(ACTIVE_SKILL),
        integer("superSkillCounterAbilityId").naming(ABILITY),
        text("role").naming(ROLE),
    };
    const Columns numbers = integers({"exp", "money", "shadowWidth", "shadowHeight", "shadowOffsetX", "shadowOffsetY",
                                      "offsetX", "offsetY", "floatingY", "attackAnimeTypeId", "addStateTurnWithAttack",
                                      "addStateRateWithAttack", "superSkillUseTurn", "superSkillInterval"});
    // These lists count from 0, unlike those of skills, recipes and boxes: the ability entry
    // "31:2" gives la:0 = 31 and ll:0 = 2, and the sixth entry ends in 5.
    return {"EnemyInfo",
            own + numbers + parameters() + tolerances("100"),
            {
                {"drops", 0, 6, {integer("d:i{}").naming(ITEM), integer("d:r{}")}},
                {"abilities", 0, 6, {integer("la:{}").naming(ABILITY), integer("ll:{}")}},
                {"behaviors", 0, 6, {integer("bc:b{}").naming(BEHAVIOR), integer("bc:w{}")}},
            }};
}

TableSchema stageTable() {
    // The id is not required because a row without one is a further floor of the stage above, as
    // refuseStrayFloors() checks. The event is required on floors too.
    Columns columns = {
        integer("id"),
        text("event").required(),
        integer("x"),
        integer("y"),
        text("direction"),
        text("name"),
        text("shortName"),
        text("tag").naming(STAGE_TAG),
        integer("needMemberNum", "1"),
        integer("comsumeStamina"),
        text("needClearStageIds").naming(STAGE_LIST),
        text("reward").naming(REWARD),
        integer("rewardGiveRate", "100"),
        text("battleBg"),
        integer("aimLevel"),
        real("correctMonsterHp"),
        integer("limitMemberNum"),
        integer("limitJobRank", "-1"),
        text("fog"),
    };
    // Adds type, param1, param2 and reward for each mission, as in m1:type to m1:reward. The loop
    // variable is a std::string so that + joins text; two character pointers could not be added.
    for (const std::string mission : {"m1:", "m2:", "m3:"}) {
        columns = columns + integers({"type", "param1", "param2"}, mission);
        columns.push_back(text(mission + "reward").naming(REWARD));
    }
    return {"Stage", columns + flags({"rewardOnlyOneTIme", "restrictMagic", "restrictPhysic", "restrictHeal",
                                      "restrictDefense", "disableSupporter", "naturalThunder", "weak"})};
}

}  // namespace

// Names must be unique: LoadedMaster keeps tables in a map by name, where try_emplace would ignore
// a second one. A new table needs its entry here, or checkFolders() refuses its folder.
std::vector<TableSchema> masterTables() {
    return {
        abilityTable("SkillAbilityTolerance", battlerRequirement() + tolerances("0")),
        abilityTable("SkillAbilityParameterChange", battlerRequirement() + parameters() + flags({"isAdd"})),
        abilityTable("SkillAbilityOther", {text("AbilityOtherType").required().naming(OTHER_TYPE)}, {valuesByLevel()}),
        magicTable(),
        techniqueTable(),
        stanceTable(),
        triggeredAbilityTable(),
        equipmentTable("ItemInfoWeapon"),
        equipmentTable("ItemInfoArmor"),
        equipmentTable("ItemInfoShield"),
        equipmentTable("ItemInfoAccessary"),
        usableItemTable(),
        recipeTable(),
        boxTable(),
        boxContentTable(),
        enemyTable(),
        stageTable(),
        dailySaleTable(),
    };
}

}  // namespace bake
