/*
 * Builds the experience totals at which levels start and looks them up by curve and level. The
 * creature curves are computed at compile time from a first step and a shared table of
 * percentages, while the town's short curve is written out. Both public methods go through
 * levelStartsOf, so the length of a curve decides where its levels end.
 */
#include "game/model/member/LevelupExp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/model/member/MaxValues.h"

namespace game {

namespace {

using ExpCurve = std::array<double, MaxValues::LEVEL>;

// The step into level 2, by curve.
constexpr int FIRST_STEPS[] = {6, 8, 11, 15, 19, 23, 28, 36};

// The step into each level, in percent of the step before it. Levels 1 and 2 have none.
// clang-format off
constexpr int STEP_PERCENTS[MaxValues::LEVEL] = {
      0,   0, 170, 170, 160, 160, 150, 150, 140, 140,  // 1 to 10
    130, 130, 135, 132, 175, 130, 135, 130, 132, 185,
    120, 125, 130, 130, 175, 130, 130, 135, 130, 195,
    130, 135, 135, 135, 175, 130, 136, 140, 136, 215,
    130, 136, 135, 138, 170, 136, 138, 140, 140, 190,  // 41 to 50
    135, 138, 139, 140, 175, 130, 135, 137, 139, 195,
    135, 140, 138, 143, 179, 130, 134, 136, 145, 195,
    135, 133, 136, 138, 175, 130, 136, 133, 137, 230,
    135, 138, 139, 137, 185, 131, 133, 134, 135, 230,
    135, 136, 133, 143, 155, 135, 143, 168, 195, 105,  // 91 to 100
    105, 105, 105, 105, 105, 105, 105, 105, 105, 130,
    103, 103, 103, 103, 103, 103, 103, 103, 103, 120,
    102, 102, 102, 102, 102, 102, 102, 102, 102, 150,
};
// clang-format on

constexpr double TOWN_CURVE[] = {0, 120000, 380000, 830000, 1810000, 10710000, 20710000, 30710000, 40710000};

/// These levels cost extra, and the next one builds on the step before them.
constexpr bool isHurdleLevel(int level) {
    return level >= 15 && level <= 90 && level % 5 == 0;
}

constexpr ExpCurve buildExpCurve(int expType) {
    // 64 bits, since a step times its percentage outgrows 32 bits at the higher levels.
    std::int64_t baseStep = FIRST_STEPS[expType];
    ExpCurve starts{0, static_cast<double>(baseStep)};
    for (int level = 3; level <= MaxValues::LEVEL; ++level) {
        const bool roundsUp = expType == 6 && (level == 116 || level == 127);
        // Integer division drops the fraction. Curve 0 steps 6 into level 2, then 6 * 170 / 100 =
        // 10 into level 3 and 10 * 170 / 100 = 17 into level 4, so these levels start at 6, 16 and
        // 33.
        const std::int64_t step = baseStep * STEP_PERCENTS[level - 1] / 100 + (roundsUp ? 1 : 0);
        starts[level - 1] = starts[level - 2] + static_cast<double>(step);
        // A hurdle's step does not become the base: level 15 costs 175 percent of the step into
        // level 14, and level 16 takes its 130 percent of that same step.
        if (!isHurdleLevel(level)) baseStep = step;
    }
    return starts;
}

constexpr auto CREATURE_CURVES = [] {
    std::array<ExpCurve, std::size(FIRST_STEPS)> curves{};
    for (int expType = 0; expType < std::ssize(curves); ++expType) curves[expType] = buildExpCurve(expType);
    return curves;
}();

std::span<const double> levelStartsOf(int expType) {
    if (expType == std::ssize(CREATURE_CURVES)) return TOWN_CURVE;
    // For an expType outside 0 to 8, at throws std::out_of_range.
    return CREATURE_CURVES.at(expType);
}

}  // namespace

double LevelupExp::getCurrentExp(int level, int expType) {
    const auto starts = levelStartsOf(expType);
    return starts[std::clamp<int>(level, 1, std::ssize(starts)) - 1];
}

double LevelupExp::getNextExp(int level, int expType) {
    // The end is tested first, because getCurrentExp clamps and would return the last level's
    // start again. For the town, level 8 gives 40710000 and level 9 gives -1.
    return level >= std::ssize(levelStartsOf(expType)) ? -1 : getCurrentExp(level + 1, expType);
}

}  // namespace game
