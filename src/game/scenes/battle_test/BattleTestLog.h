#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"

namespace game {

struct ActionResult;

/// What happened in one turn, as the rows of its table.
struct TurnLog {
    void add(const ActionResult& result);
    std::string toHtml() const;

    std::vector<std::array<std::string, 8>> rows;
};

struct BattleLog {
    void end(bool isWon, const MemberList& members);
    /// The percentage of the run's MP that is gone by the end of this battle.
    int shomoRitsu(int sumMp) const;
    /// `position` counts from 1.
    std::string toHtml(int position, int sumMp) const;

    std::string enemyNames;
    std::vector<TurnLog> turnLogs{1};
    bool win = false;
    /// Copies; unset until the battle has ended.
    std::optional<MemberList> endMembers;
    int afterSumMp = 0;
};

/// One run of battles.
struct BattleTestLog {
    static int sumOfMp(const MemberList& members);

    std::string toHtml() const;

    MemberList members;
    /// Of the members at the start.
    int sumMp = 0;
    int enemyPartysLength = 0;
    std::vector<BattleLog> battleLogs;
    bool canceled = false;
};

}  // namespace game
