#include "kestrun/game/level/LevelupTable.h"

namespace kestrun {

std::uint32_t LevelupTable::maxLevel() const {
    // Ten records give 10, the first level without a record. maxLevelFunc changes this answer
    // alone; the lookups below still go by the records.
    return maxLevelFunc ? maxLevelFunc() : static_cast<std::uint32_t>(records.size());
}

std::uint32_t LevelupTable::getNeedExp(std::uint32_t level) const {
    return level < records.size() ? records[level]->needExp : INT32_LARGEST;
}

LevelupBonusPtr LevelupTable::getBonus(std::uint32_t level) const {
    return level < records.size() ? records[level]->bonus : std::make_shared<MaxLevelBonus>();
}

std::vector<LevelupBonusPtr> LevelupTable::getBonuses(std::uint32_t level) const {
    if (level >= records.size()) return {getBonus(level)};
    const auto* record = dynamic_cast<const MultiBonusLevelRecord*>(records[level].get());
    if (!record) throw Error("getBonusesはMultiBonusLevelRecordにのみ対応しています");
    return record->bonuses;
}

}  // namespace kestrun
