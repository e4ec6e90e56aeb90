#pragma once

#include <optional>
#include <string>

namespace game {

/// The lucky effects as the home room tells of them. One that has been made endless is not told of.
class LuckyBonusUtil {
public:
    LuckyBonusUtil() = delete;

    static bool isInEffect();
    /// Two lines: the first effect that runs, and its time left.
    static std::optional<std::string> luckyEffectDisplayText();
};

}  // namespace game
