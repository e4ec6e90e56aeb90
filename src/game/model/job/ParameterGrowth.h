#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The curves along which a parameter grows. The early ones rise fast and flatten, the late ones start flat.
enum class GrowthCompute { normal, early1, early2, early3, early4, early5, late1, late2, late3, late4, late5 };

std::optional<GrowthCompute> growthComputeByName(std::string_view name);

/// What the job detail view calls the curve, such as "早熟".
std::string_view growthTypeName(GrowthCompute curve);

/// One base parameter of a job as a function of the level.
struct ParameterGrowth {
    static constexpr int MAX_LEVEL = 99;

    int start = 0;  // at level 0
    int goal = 0;   // at MAX_LEVEL
    GrowthCompute computeFunc = GrowthCompute::normal;

    int compute(int level) const;
};

}  // namespace game
