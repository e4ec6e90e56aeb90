/*
 * Treats fifteen battle numbers as rows of one table, so that parsing, arithmetic, saving and
 * loading are each a single loop over pointers to members. The order of the table is shared state:
 * it fixes the layout of the save record, and two slices of it select the fighting values and the
 * attribute reductions. Moving or inserting a row therefore changes old saves, applyPose and
 * getAttributeReduce together.
 */
#include "game/model/battler/BattlerParameters.h"

#include <algorithm>

#include "game/model/battler/Percent.h"
#include "game/model/behavior/SkillPose.h"
#include "game/model/master/MasterRow.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

namespace {

using Parameter = int BattlerParameters::*;

// Ties a master column name to the field it fills; the loops that do not parse ignore the name.
struct ParameterColumn {
    std::string_view name;
    Parameter field;
};

// In the order of the save record.
constexpr ParameterColumn PARAMETER_COLUMNS[] = {
    {"maxHp", &BattlerParameters::maxHp},
    {"maxSp", &BattlerParameters::maxSp},
    {"physicalAttack", &BattlerParameters::physicalAttack},
    {"physicalDefense", &BattlerParameters::physicalDefense},
    {"magicalAttack", &BattlerParameters::magicalAttack},
    {"magicalDefense", &BattlerParameters::magicalDefense},
    {"speed", &BattlerParameters::speed},
    {"hit", &BattlerParameters::hit},
    {"avoid", &BattlerParameters::avoid},
    {"reduceFire", &BattlerParameters::reduceFire},
    {"reduceIce", &BattlerParameters::reduceIce},
    {"reduceSpark", &BattlerParameters::reduceSpark},
    {"reduceWind", &BattlerParameters::reduceWind},
    {"reduceDark", &BattlerParameters::reduceDark},
    {"reduceLight", &BattlerParameters::reduceLight},
};

// Skips maxHp and maxSp at indices 0 and 1 and covers physicalAttack to avoid, indices 2 to 8.
constexpr auto FIGHTING_VALUES = std::span(PARAMETER_COLUMNS).subspan(2, 7);
// By AttributeId.
constexpr auto REDUCTIONS = std::span(PARAMETER_COLUMNS).last(AttributeId::COUNT);

}  // namespace

// The prefix is put before each table name, so "bp:" makes the loop look up "bp:maxHp", "bp:maxSp"
// and so on.
BattlerParameters BattlerParameters::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow columns = row.withPrefix(prefix);
    BattlerParameters parameters;
    for (const auto& [name, field] : PARAMETER_COLUMNS) columns.read(name, parameters.*field);
    return parameters;
}

// The sum is formed in double, so two large ints cannot overflow before toInt32 converts the
// result.
void BattlerParameters::add(const BattlerParameters& other) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = toInt32(double(this->*field) + other.*field);
}

void BattlerParameters::dec(const BattlerParameters& other) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = toInt32(double(this->*field) - other.*field);
}

// A rate of 100 keeps a field and a rate of 0 clears it, so a default-constructed set wipes
// everything. For example, 15 at a rate of 110 gives 16.5 and is stored as 16.
void BattlerParameters::multiple(const BattlerParameters& rates) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = scaleByPercent(this->*field, rates.*field);
}

void BattlerParameters::addByDigit(int amount) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = toInt32(double(this->*field) + amount);
}

void BattlerParameters::multipleByDigit(int factor) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = toInt32(double(this->*field) * factor);
}

void BattlerParameters::applyPose(const SkillPose& pose) {
    const BattlerParameters& stance = pose.parameters;
    for (const auto& [name, field] : FIGHTING_VALUES) this->*field = scaleByPercent(this->*field, stance.*field);
    // Reductions are added because scaling would leave a battler without any at 0: 0 plus a
    // stance's 20 gives 20.
    for (const auto& [name, field] : REDUCTIONS) this->*field += stance.*field;
}

int BattlerParameters::getAttributeReduce(int attributeId) const {
    // The id is looked up first because it is then used directly as an index into the slice.
    return attributeById(attributeId) ? this->*REDUCTIONS[attributeId].field : 0;
}

int BattlerParameters::countValidParams(int base) const {
    const auto differs = [&](const ParameterColumn& column) { return this->*column.field != base; };
    return static_cast<int>(std::ranges::count_if(PARAMETER_COLUMNS, differs));
}

// Returns the first non-zero field, or 0 if there is none. Wind is tested before spark here,
// unlike in the table, so a set with both gives its wind value.
int BattlerParameters::getSomeValueNotZero() const {
    for (const int value : {maxHp, maxSp, physicalAttack, physicalDefense, magicalAttack, magicalDefense, speed, hit,
                            avoid, reduceFire, reduceIce, reduceWind, reduceSpark, reduceDark, reduceLight}) {
        if (value != 0) return value;
    }
    return 0;
}

// Must consume the ints in the order write() emits them; both follow the table.
void BattlerParameters::read(DataReader& reader) {
    for (const auto& [name, field] : PARAMETER_COLUMNS) this->*field = reader.readInt();
}

void BattlerParameters::write(DataWriter& writer) const {
    for (const auto& [name, field] : PARAMETER_COLUMNS) writer.writeInt(this->*field);
}

}  // namespace game
