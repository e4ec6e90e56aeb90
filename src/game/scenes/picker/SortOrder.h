#pragma once

#include <array>
#include <string_view>

#include "game/model/battler/BattlerFwd.h"

namespace game {

/// Each is negative when `a` goes first, and positive when `b` does.
struct SortFunctions {
    SortFunctions() = delete;

    static int levelDescending(const Member& a, const Member& b);
    static int levelAscending(const Member& a, const Member& b);
    static int maxLevelDescending(const Member& a, const Member& b);
    static int maxLevelAscending(const Member& a, const Member& b);
    static int battlePowerDescending(const Member& a, const Member& b);
    static int battlePowerAscending(const Member& a, const Member& b);
    static int jobrankDescending(const Member& a, const Member& b);
};

/// An order in which the roster is listed. Orders are compared by address.
struct SortOrder {
    /// What it goes by, which is also the figure that a tile shows.
    enum class Key { LEVEL, MAX_LEVEL, BATTLE_POWER, JOB_RANK };

    int id;
    std::string_view label;
    Key key;
    int (*sortFunc)(const Member&, const Member&);

    /// Equals stand in ascending id.
    void sort(MemberList& members) const;

    /// An unknown id gives LEVEL_DESCENT.
    static const SortOrder* get(int id);

    static const std::array<SortOrder, 7> DATAS;
    static const SortOrder* const LEVEL_DESCENT;
    static const SortOrder* const LEVEL_ASCENT;
    static const SortOrder* const MAX_LEVEL_DESCENT;
    static const SortOrder* const MAX_LEVEL_ASCENT;
    static const SortOrder* const BATTLE_POWER_DESCENT;
    static const SortOrder* const BATTLE_POWER_ASCENT;
    static const SortOrder* const JOB_RANK_DESCENT;
};

}  // namespace game
