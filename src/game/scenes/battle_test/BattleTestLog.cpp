/*
 * Collects what happens in a run of battles and renders it as nested HTML: a run holds battles, a
 * battle holds turns, and a turn holds table rows. Rows are added while a battle goes on, `end`
 * closes the battle with its outcome and copies of the members, and each `toHtml` builds on the
 * one of the level below. The used-up percentage compares the MP left after a battle with the
 * total from the start of the run, which is passed down.
 */
#include "game/scenes/battle_test/BattleTestLog.h"

#include "game/model/action/ActionResult.h"
#include "game/model/battler/StateInfo.h"
#include "game/model/member/Member.h"

namespace game {
namespace {

// Writes a markup character as its numeric reference, so an ampersand becomes "&#38;". The bytes
// of a multi-byte UTF-8 character never equal one of these five, so Japanese names pass through
// unchanged.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const bool isMarkup = std::string_view("&<>\"'").find(letter) != std::string_view::npos;
        escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return escaped;
}

// COLUMNS holds the head and the rows to one width at compile time. Cells are escaped here but the
// head is written as it stands, so its labels must be text without markup.
template <std::size_t COLUMNS>
std::string htmlTable(const std::array<std::string, COLUMNS>& head,
                      const std::vector<std::array<std::string, COLUMNS>>& rows) {
    std::string html = "<table class=\"table table-hover table-bordered\">\n<thead><tr>\n";
    for (const std::string& label : head) html += "<th>" + label + "</th>\n";
    html += "</tr></thead>\n<tbody>\n";
    for (const auto& row : rows) {
        html += "<tr>\n";
        for (const std::string& cell : row) html += "<td>" + escapeHtml(cell) + "</td>\n";
        html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

std::string memberStatusHtml(const MemberList& members) {
    std::vector<std::array<std::string, 4>> rows;
    for (const MemberPtr& member : members) {
        rows.push_back({member->displayName, std::to_string(member->level),
                        fmt::format("{} / {}", member->hp, member->parameter().maxHp),
                        fmt::format("{} / {}", member->sp, member->parameter().maxSp)});
    }
    return "<div class=\"row\">\n<div class=\"col-md-6\">\n" + htmlTable<4>({"名前", "LV", "HP", "MP"}, rows) +
           "</div>\n<div class=\"col-md-6\"></div>\n</div>\n";
}

// Damage of 12 that leaves 30 HP reads "-12 (30)". Damage is tested first, so it hides a heal in
// the same result.
std::string hpChangeText(const TargetResult& target) {
    if (target.hpDamage > 0) return fmt::format("-{} ({})", target.hpDamage, target.afterHp);
    return target.hpHeal > 0 ? fmt::format("+{} ({})", target.hpHeal, target.afterHp) : "";
}

std::string stateChangeText(const TargetResult& target) {
    std::string text;
    if (target.addStates) text = "+" + target.addStates->displayText();
    if (target.removeState) text += (text.empty() ? "-" : "、-") + target.removeState->displayText();
    return text;
}

std::string costText(const ActionResult& result) {
    if (result.consumedHp > 0) return fmt::format("HP-{}", result.consumedHp);
    return result.consumedSp > 0 ? fmt::format("MP-{}", result.consumedSp) : "";
}

}  // namespace

// Adds one row per target and gives actor, action and cost on the first row only, so that an
// action on three targets reads as one group. An action without targets leaves no row.
void TurnLog::add(const ActionResult& result) {
    for (bool isFirst = true; const TargetResult& target : result.targetResults) {
        rows.push_back({isFirst ? result.action->subject->displayName : "", isFirst ? result.action->name() : "",
                        target.targetBattler->displayName,
                        target.isHit ? std::string(infoOf(result.useResult).name) : "ミス", hpChangeText(target),
                        stateChangeText(target), isFirst ? costText(result) : "", ""});
        isFirst = false;
    }
}

std::string TurnLog::toHtml() const {
    return htmlTable<8>({"アクター", "行動", "ターゲット", "成否", "HP", "状態", "消費", "その他"}, rows);
}

void BattleLog::end(bool isWon, const MemberList& members) {
    win = isWon;
    endMembers.emplace();
    // Copied because the same members go on to the next battle, and this one would otherwise show
    // their later HP and MP.
    for (const MemberPtr& member : members) endMembers->push_back(member->cloneMember());
    afterSumMp = BattleTestLog::sumOfMp(members);
}

// With 80 MP at the start and 30 left, 100 - 37.5 gives 62.5, which is cut to 62. A party that
// began without MP reads 0, which avoids a division by zero.
int BattleLog::shomoRitsu(int sumMp) const {
    return sumMp == 0 ? 0 : toInt32(100 - afterSumMp * 100.0 / sumMp);
}

std::string BattleLog::toHtml(int position, int sumMp) const {
    // `position` makes the id unique in the page: the link of the third battle opens "battle3".
    std::string html = fmt::format(
        "<li>\n<a data-toggle=\"collapse\" href=\"#battle{0}\">{1}</a>\n"
        "<div id=\"battle{0}\" class=\"panel-collapse collapse\"><div class=\"panel-body\">\n"
        "ターン数: {2}&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;\n消耗率: {3}%\n<hr>\n",
        position, escapeHtml(enemyNames), turnLogs.size(), shomoRitsu(sumMp));
    for (int turn = 1; const TurnLog& log : turnLogs)
        html += fmt::format("{}ターンめ<br><ul>\n{}</ul>\n", turn++, log.toHtml());
    html += "バトル後ステータス<br><ul>\n";
    // A battle that never reached `end` has no copies and shows an empty list.
    if (endMembers) html += memberStatusHtml(*endMembers);
    return html + "</ul>\n</div></div>\n</li>\n";
}

int BattleTestLog::sumOfMp(const MemberList& members) {
    int sum = 0;
    for (const MemberPtr& member : members) sum += member->sp;
    return sum;
}

std::string BattleTestLog::toHtml() const {
    std::size_t totalTurn = 0;
    std::string battles;
    for (int position = 1; const BattleLog& battle : battleLogs) {
        totalTurn += battle.turnLogs.size();
        battles += battle.toHtml(position++, sumMp);
    }
    // The last battle's figure serves for the whole run, as each is measured against the MP at the
    // start and not against the battle before.
    const int shoumouRitsu = battleLogs.empty() ? 0 : battleLogs.back().shomoRitsu(sumMp);
    return fmt::format(
        "{}戦{}勝 &nbsp;&nbsp;{}<br>\nトータルターン: {}<br>\n消耗率: "
        "{}%<br>\n<br>\nメンバー<ul>\n{}</ul>\n<ol>\n{}</ol>\n",
        enemyPartysLength, std::ranges::count(battleLogs, true, &BattleLog::win), canceled ? "途中キャンセル" : "",
        totalTurn, shoumouRitsu, memberStatusHtml(members), battles);
}

}  // namespace game
