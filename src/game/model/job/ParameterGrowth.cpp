/*
 * Computes a parameter's value at a level by moving from a start to a goal along one of eleven
 * curves. The job table names a curve by text, growthComputeByName turns that into the enum, and
 * compute applies it.
 */
#include "game/model/job/ParameterGrowth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/model/Prelude.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

struct CurveNames {
    std::string_view name;
    std::string_view growthType;
};

// The entries follow the order of GrowthCompute, as both lookups below convert between position
// and enum value by a plain cast.
constexpr std::array<CurveNames, 11> CURVE_NAMES{{
    {"normal", "普通"},
    {"early1", "少し早熟"},
    {"early2", "早熟"},
    {"early3", "かなり早熟"},
    {"early4", "超早熟"},
    {"early5", "超絶早熟"},
    {"late1", "少し晩熟"},
    {"late2", "晩熟"},
    {"late3", "かなり晩熟"},
    {"late4", "超晩熟"},
    {"late5", "超絶晩熟"},
}};

// The order of the operations matters: another one can move a value across a whole number.
double gainAt(GrowthCompute curve, double level, double delta) {
    constexpr double HALF_PI = std::numbers::pi / 2;
    // Runs from 0 at level 0 to 1 at MAX_LEVEL, so the start value belongs to level 0, and level 1
    // already has some gain.
    const double t = level / ParameterGrowth::MAX_LEVEL;
    const double u = t - 1;
    switch (curve) {
        case GrowthCompute::normal: return delta * level / ParameterGrowth::MAX_LEVEL;
        case GrowthCompute::early1: return delta * std::sin(t * HALF_PI);
        case GrowthCompute::early2: return -delta * t * (t - 2);
        case GrowthCompute::early3: return delta * (u * u * u + 1);
        case GrowthCompute::early4: return delta * (u * u * u * u * u + 1);
        case GrowthCompute::early5: return delta * std::sqrt(1 - u * u);
        case GrowthCompute::late1: return -delta * std::cos(t * HALF_PI) + delta;
        case GrowthCompute::late2: return delta * t * t;
        case GrowthCompute::late3: return delta * t * t * t;
        case GrowthCompute::late4: return delta * t * t * t * t * t;
        // The quarter circle ends at level 99, but abilities can lift a level cap beyond it.
        case GrowthCompute::late5: return -delta * (std::sqrt(std::max(0.0, 1 - t * t)) - 1);
    }
    // Reached only by a value that is none of the curves above.
    return 0;
}

}  // namespace

std::optional<GrowthCompute> growthComputeByName(std::string_view name) {
    const auto found = std::ranges::find(CURVE_NAMES, name, &CurveNames::name);
    if (found == CURVE_NAMES.end()) return std::nullopt;
    return static_cast<GrowthCompute>(found - CURVE_NAMES.begin());
}

std::string_view growthTypeName(GrowthCompute curve) {
    return CURVE_NAMES[static_cast<size_t>(curve)].growthType;
}

// With start 4 and goal 100 on the normal curve, level 33 gives 96 * 33 / 99 + 4 = 36. The start
// is added before the conversion to int.
int ParameterGrowth::compute(int level) const {
    return toInt32(gainAt(computeFunc, level, goal - start) + start);
}

}  // namespace game
