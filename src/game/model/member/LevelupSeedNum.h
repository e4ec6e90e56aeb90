#pragma once

#include <optional>

namespace game {

class Member;

/// How many happiness seeds buy the next level.
class LevelupSeedNum {
public:
    LevelupSeedNum() = delete;

    struct Price {
        double num = 0;
        int add_level = 1;
    };

    /// Nothing at the last level, and nothing for the town, which seeds cannot raise.
    static std::optional<Price> getNextNum(const Member& member);
    static std::optional<Price> getNextNumByLevel(int level, int expType);
};

}  // namespace game
