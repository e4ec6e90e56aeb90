#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

struct ScorePeriod {
    static const ScorePeriod DAILY, WEEKLY, MONTHLY, YEARLY, ALL;

    std::string_view name;

    bool operator==(const ScorePeriod&) const = default;
};
inline constexpr ScorePeriod ScorePeriod::DAILY{"DAILY"}, ScorePeriod::WEEKLY{"WEEKLY"},
    ScorePeriod::MONTHLY{"MONTHLY"}, ScorePeriod::YEARLY{"YEARLY"}, ScorePeriod::ALL{"ALL"};

struct ScoreOrder {
    static const ScoreOrder DESCEND, ASCEND;

    std::string_view name;

    bool isDescend() const { return name == DESCEND.name; }
    bool isAscend() const { return name == ASCEND.name; }
};
inline constexpr ScoreOrder ScoreOrder::DESCEND{"DESCEND"}, ScoreOrder::ASCEND{"ASCEND"};

/// A score table, as the app describes it.
struct ScoreCategory {
    const std::string id;
    const std::string name;
    const ScorePeriod period = ScorePeriod::ALL;
    const ScoreOrder order = ScoreOrder::DESCEND;
    /// The decimal places that it keeps.
    const std::uint32_t fixedPoint = 0;
    const std::string format;

    /// The score as a whole number of its smallest unit, cut toward zero.
    double toLongScore(double score) const { return std::trunc(score * std::pow(10.0, fixedPoint)); }
    double normalizeScore(double score) const { return toLongScore(score) / std::pow(10.0, fixedPoint); }
};

}  // namespace orvel
