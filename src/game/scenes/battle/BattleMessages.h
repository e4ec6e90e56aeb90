/*
 * Offers the battle's message lines as static functions that return finished text and show nothing
 * themselves. Short fixed sentences are written inline here; those that need averages, type checks
 * or the current battle are in the source file. Inline lines about battlers build on getName for
 * one and namesOf for a list, so a change to either reaches many messages at once.
 */
#pragma once

#include <optional>

#include "game/model/action/ActionResult.h"
#include "game/model/action/MessageName.h"

namespace game {

// A forward declaration is enough here, because pose takes it by reference; the source file
// includes the full type.
class SkillPose;

/// The lines of a battle. A list of battlers is never empty; a line names its first, with "達" when there are more.
struct BattleMessages {
    // Only a holder for static functions, so no instance can be made.
    BattleMessages() = delete;

    static constexpr auto MONEY_UNIT = "G";

    static std::string getName(const Battler& battler) { return messageNameOf(battler); }

    /// None for natural thunder. Throws for a behaviour that has no such line.
    static std::optional<std::string> useAction(const ActionResult& result);
    // Takes the subject's displayName as it is, without going through getName.
    static std::string wait(const ActionResult& result);
    static std::string critical(const Battler& battler);
    static std::string pose(const Battler& battler, const SkillPose& stance);

    // Several results give their average.
    static std::string damage(const std::vector<TargetResult>& results);
    static std::string heal(const std::vector<TargetResult>& results);
    static std::string addSp(const std::vector<TargetResult>& results);
    // Names the battler that acted, not the targets, and shows the total kept in the result
    // without averaging.
    static std::string absorbHp(const ActionResult& result);
    static std::string absorbMp(const ActionResult& result);
    // damage calls this too, so new wording here also changes what a hit for 0 says.
    static std::string miss(const BattlerList& battlers) { return namesOf(battlers) + "はヒラリとかわした。"; }
    static std::string burnDamage(const Battler& battler) { return getName(battler) + "をやけどの痛みがおそう。"; }
    static std::string memberDead(const BattlerList& battlers) { return namesOf(battlers) + "は気絶した…"; }
    static std::string enemyDead(const BattlerList& battlers) { return namesOf(battlers) + "をやっつけた！"; }

    static std::string addState(const StateInfo& state, const BattlerList& battlers);
    static std::string removeState(const BattlerList& battlers, const StateInfo& state);
    static std::string removeStates(const StateInfo& state);
    static std::string removeAllBadState(const BattlerList& battlers);

    static std::string callSupporter(const Battler& member) {
        return "ゆるべぴるけが" + getName(member) + "を召喚した。";
    }
    static std::string addMyoruneSupporter() { return "member1のミョルネの力が発動した。"; }
    static std::string comeFromRude() { return "ケーウの町の住民が助っ人に来た！"; }

    static std::string expBoost(double rate) { return boost("獲得経験値", rate); }
    static std::string moneyBoost(double rate) { return boost("獲得金額", rate); }
    static std::string dropBoost(double rate) { return boost("アイテム入手確率", rate); }
    static std::string rainCloud() { return "落雷までの時間が1ターン短くなった。"; }

    static std::string startEscape();
    static std::string failEscape() { return "しかし、逃げ切れない！"; }
    // Ends with a line break, as the experience, mastery and level lines do, so that another line
    // can follow; earnMoney has none.
    static std::string KillAllEnemies() { return "敵をやっつけた！\n"; }
    static std::string earnExp(double exp);
    static std::string earnMasterPoint(int points);
    static std::string earnMoney(int money);
    static std::string levelup1(const Battler& member) { return getName(member) + "がレベルアップ！\n"; }
    static std::string levelup2(int level);
    static std::string maseter(const std::string& who, const std::string& what);

private:
    static std::string namesOf(const BattlerList& battlers);
    // Common wording of the three boosts: what is the subject of the sentence, and rate is shown
    // as a multiple for this battle.
    static std::string boost(std::string_view what, double rate);
};

}  // namespace game
