#pragma once

#include <string>

namespace game {

/// The thirteen job ranks, 0 to 12. Unless a comment says otherwise, any other rank throws.
class JobRankHolder {
public:
    JobRankHolder() = delete;

    static constexpr int HIGH_CLASS = 3;
    static constexpr int SUPER_HIGH_CLASS = 4;
    static constexpr int MONSTER = 8;

    static std::string getNameById(int rank);
    /// The badge's frame in the atlas of common UI parts; empty for an unknown rank.
    static std::string getTextureName(int rank);
    static int getSellPrice(int level, int rank);
    static int getMaxSkill(int rank);
    static int getMaxAbility(int rank);
    /// 40 for a negative rank.
    static int getBaseExp(int rank);
    /// 100 for an unknown rank.
    static int getIndexForSort(int rank);
};

}  // namespace game
