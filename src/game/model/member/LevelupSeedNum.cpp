/*
 * Prices the next level in seeds by counting how many thresholds of the member's curve its level
 * has reached.
 */
#include "game/model/member/LevelupSeedNum.h"

#include <algorithm>
#include <vector>

#include "game/model/job/Job.h"
#include "game/model/member/MaxValues.h"
#include "game/model/member/Member.h"

namespace game {

std::optional<LevelupSeedNum::Price> LevelupSeedNum::getNextNum(const Member& member) {
    return getNextNumByLevel(member.level, member.job->expType);
}

std::optional<LevelupSeedNum::Price> LevelupSeedNum::getNextNumByLevel(int level, int expType) {
    // A level costs one seed, and one more from each of these levels on. By curve.
    static const std::vector<int> PRICE_RISES[] = {
        {60, 90, 99, 109, 119, 129},         {57, 87, 99, 109, 119, 129},         {54, 84, 99, 109, 119, 129},
        {51, 81, 99, 109, 119, 129},         {48, 78, 93, 99, 109, 119, 129},     {45, 75, 90, 99, 109, 119, 129},
        {42, 72, 87, 99, 99, 109, 119, 129}, {39, 69, 84, 99, 99, 109, 119, 129},
    };
    // The town's expType of 8 lies past the eight lists and so gets no price.
    if (level >= MaxValues::LEVEL || expType < 0 || expType >= std::ssize(PRICE_RISES)) return std::nullopt;
    // At level 99, curve 0 has reached 60, 90 and 99 and costs 1 + 3 = 4 seeds. Curve 6 lists 99
    // twice, which counts double: 1 + 5 = 6.
    const auto rises = std::ranges::count_if(PRICE_RISES[expType], [level](int from) { return from <= level; });
    return Price{.num = static_cast<double>(1 + rises)};
}

}  // namespace game
