/*
 * Lists the seventeen rates of a record as one flat sequence of pointers, so that parsing,
 * arithmetic and saving all walk the same entries. The order is fixed: states, then attributes,
 * then death, curse, steal and blast. Columns are matched to entries by position alone and the
 * save record holds bare integers, so both depend on that order.
 */
#include "game/model/battler/Tolerance.h"

#include "game/model/battler/Percent.h"
#include "game/model/master/MasterRow.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"

namespace game {

namespace {

// In the order of the save record.
constexpr std::string_view TOLERANCE_COLUMNS[] = {
    "burn",  "frostbite", "blind", "sleep", "confuse", "silence", "disablePose",  // states
    "fire",  "ice",       "spark", "wind",  "dark",    "light",                   // attributes
    "death", "curse",     "steal", "blast",
};
constexpr size_t TOLERANCE_COUNT = std::size(TOLERANCE_COLUMNS);

/// Pointers to all entries, in the order of the columns.
auto entriesOf(auto& tolerance) {
    // The element type follows the constness of the argument, int* or const int*, and the loops
    // below must fill exactly 7 + 6 + 4 = 17 slots.
    std::array<decltype(&tolerance.death), TOLERANCE_COUNT> entries;
    auto next = entries.begin();
    for (auto& rate : tolerance.state) *next++ = &rate;
    for (auto& rate : tolerance.attribute) *next++ = &rate;
    for (auto* rate : {&tolerance.death, &tolerance.curse, &tolerance.steal, &tolerance.blast}) *next++ = rate;
    return entries;
}

}  // namespace

Tolerance Tolerance::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow columns = row.withPrefix(prefix);
    Tolerance tolerance;
    const auto entries = entriesOf(tolerance);
    for (size_t i = 0; i < TOLERANCE_COUNT; ++i) columns.read(TOLERANCE_COLUMNS[i], *entries[i]);
    return tolerance;
}

void Tolerance::multiply(const Tolerance& rates) {
    const auto entries = entriesOf(*this);
    const auto rateEntries = entriesOf(rates);
    // A rate of 100 leaves an entry as it is; 75 at a rate of 50 gives 37.
    for (size_t i = 0; i < TOLERANCE_COUNT; ++i) *entries[i] = scaleByPercent(*entries[i], *rateEntries[i]);
}

void Tolerance::addByDigit(int amount) {
    // The sum is formed in double, where it cannot overflow as it would in int, and only then
    // narrowed.
    for (int* entry : entriesOf(*this)) *entry = toInt32(double(*entry) + amount);
}

void Tolerance::multipleByDigit(int factor) {
    for (int* entry : entriesOf(*this)) *entry = toInt32(double(*entry) * factor);
}

int Tolerance::getSomeValueNotZero() const {
    for (const int* entry : entriesOf(*this)) {
        // The first in column order wins, so 0 comes back only when every entry is 0.
        if (*entry != 0) return *entry;
    }
    return 0;
}

void Tolerance::read(DataReader& reader) {
    for (int* entry : entriesOf(*this)) *entry = reader.readInt();
}

void Tolerance::write(DataWriter& writer) const {
    for (const int* entry : entriesOf(*this)) writer.writeInt(*entry);
}

}  // namespace game
