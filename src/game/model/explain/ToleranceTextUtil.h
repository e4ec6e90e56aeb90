#pragma once

#include <string>

namespace game {

struct Tolerance;

struct ToleranceTextUtil {
    /// Every rate other than 100: "氷属性のダメージ +30% ".
    static std::string createPercentageText(const Tolerance& rates);
};

}  // namespace game
