#pragma once

namespace kestrun {

/// Whether a higher or a lower score ranks first.
enum class ScoreOrder { DESCEND, ASCEND };

constexpr bool isDescend(ScoreOrder order) {
    return order == ScoreOrder::DESCEND;
}

constexpr bool isAscend(ScoreOrder order) {
    return order == ScoreOrder::ASCEND;
}

}  // namespace kestrun
