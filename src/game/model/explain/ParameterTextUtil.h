#pragma once

#include <string>

namespace game {

struct BattlerParameters;

/// One-line descriptions of a change of parameters. Every piece ends with a space.
class ParameterTextUtil {
public:
    ParameterTextUtil() = delete;

    /// Only the increases, or only the decreases, of flat amounts: "防+4 ".
    static std::string createAddOrDecParameterText(const BattlerParameters& amounts, bool increases);
    /// Every flat amount: "攻撃+8 ".
    static std::string createAddText(const BattlerParameters& amounts);
    /// Every rate other than 100: "攻撃+70% ".
    static std::string createPercentageText(const BattlerParameters& rates);
};

}  // namespace game
