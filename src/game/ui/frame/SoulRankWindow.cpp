/*
 * Fills a window with the player's soul rank and three rows on what it brings. The values are read
 * from the current UserData once, in the constructor, so an open window does not follow later
 * changes.
 */
#include "game/ui/frame/SoulRankWindow.h"

#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"

namespace game {

SoulRankWindow::SoulRankWindow() : FramedWindow(290, 120) {
    const UserData& record = UserData::current();
    const int rank = record.rank();

    addCaption("魂ランク", 12, 0x000000);
    $number(rank, 40, 22, 14).color(0xFFF349).middle().pos(174, 3).addTo(this);

    // From the limit rank on, the first row shows a fixed text and getNextExp() is not asked.
    const bool isTopRank = rank >= SoulRank::limitRank;
    addRow(0, "ランクアップに必要な経験値",
           isTopRank ? "ランクMAX" : fmt::format("{} / {}", record.exp(), SoulRank::getNextExp(rank)));
    addRow(1, "つくれるヒトガタのレベル", fmt::format("{}まで", SoulRank::initialMaxLevel(rank)));
    addRow(2, "戦闘での獲得経験値ボーナス", DisplayStringUtil::realNumber(SoulRank::getExpHosei(rank)) + "倍");
}

void SoulRankWindow::addRow(int row, std::string_view label, const std::string& value) {
    // Rows start at 38, 63 and 88; the last ends at 108, inside the 120-unit window.
    const double y = 38 + 25 * row;
    $label(label, 164, 20, 12).color(0xFFFFCC).middle().pos(12, y).addTo(this);
    $label(value, 102, 20, 12).right().middle().autoScale().pos(176, y).addTo(this);
}

}  // namespace game
