#pragma once

#include "game/model/action/TargetResult.h"
#include "game/scenes/battle/steps/SpriteTasks.h"

namespace game {

class NumberTextPool;

/// An amount to show. A hit on a weak spot is drawn larger, and one that is resisted smaller.
struct RisingNumber {
    RisingNumber(int amount = 0) : value(amount) {}
    RisingNumber(const TargetResult& hit) : value(hit.hpDamage), tolerance(hit.attributeTolerance) {}

    int fontSize() const { return toInt32(32 * (100 + std::clamp((tolerance - 100) / 3.0, -30.0, 30.0)) / 100); }

    int value;
    int tolerance = 100;
};

/// Damage, rising from each target. The step ends while the numbers still rise.
class NumberTextTask : public SpriteTask {
public:
    NumberTextTask(std::vector<RisingNumber> values, BattlerSprites targets)
        : SpriteTask(std::move(targets)), _values(std::move(values)) {}
    Future<> start() override;

protected:
    virtual NumberTextPool& pool() const;
    virtual bool showsZero() const { return true; }

private:
    std::vector<RisingNumber> _values;
};

class HealNumberTextTask : public NumberTextTask {
public:
    using NumberTextTask::NumberTextTask;

private:
    NumberTextPool& pool() const override;
    bool showsZero() const override { return false; }
};

class SpNumberTextTask : public HealNumberTextTask {
public:
    using HealNumberTextTask::HealNumberTextTask;

private:
    NumberTextPool& pool() const override;
};

class MissTextTask : public SpriteTask {
public:
    using SpriteTask::SpriteTask;
    Future<> start() override;
};

}  // namespace game
