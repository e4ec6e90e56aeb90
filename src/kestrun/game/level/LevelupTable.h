#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kestrun/Prelude.h"

namespace kestrun {

/// What reaching a level gives.
class LevelupBonus {
public:
    virtual ~LevelupBonus() = default;
    virtual std::string displayText() const = 0;
    virtual double numberParam() const = 0;
};

using LevelupBonusPtr = std::shared_ptr<const LevelupBonus>;

/// Stands for the bonus of a level that does not exist.
class MaxLevelBonus : public LevelupBonus {
public:
    std::string displayText() const override { return "これ以上レベルは上がりません"; }
    double numberParam() const override { return 0; }
};

struct LevelupRecord {
    LevelupRecord(std::uint32_t needExp, LevelupBonusPtr bonus) : needExp(needExp), bonus(std::move(bonus)) {}
    virtual ~LevelupRecord() = default;

    std::uint32_t needExp;
    LevelupBonusPtr bonus;
};

/// A level with several bonuses; its single `bonus` is null.
struct MultiBonusLevelRecord : LevelupRecord {
    MultiBonusLevelRecord(std::uint32_t needExp, std::vector<LevelupBonusPtr> bonuses)
        : LevelupRecord(needExp, nullptr), bonuses(std::move(bonuses)) {}

    std::vector<LevelupBonusPtr> bonuses;
};

/// The record at index n belongs to level n. Beyond the last one, no experience is enough.
struct LevelupTable {
    std::uint32_t maxLevel() const;
    std::uint32_t getNeedExp(std::uint32_t level) const;
    LevelupBonusPtr getBonus(std::uint32_t level) const;
    /// Throws for a level whose record is no MultiBonusLevelRecord.
    std::vector<LevelupBonusPtr> getBonuses(std::uint32_t level) const;

    std::vector<std::shared_ptr<LevelupRecord>> records;
    /// When set, it decides the maximum level in place of the number of records.
    std::function<std::uint32_t()> maxLevelFunc;
};

}  // namespace kestrun
