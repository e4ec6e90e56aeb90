/*
 * Shows a creature's portrait, name and level at the head of a scrolling list, followed by a block
 * of skills and a block of abilities. The head is built once and only its level texts change,
 * while the blocks sit in a sprite of their own that is emptied and refilled on refresh. The
 * list's nextY serves as the cursor: a block starts there and moves it down by its own height.
 */
#include "game/scenes/fusion/item/ItemStrengthenWin.h"

#include "game/model/job/Job.h"
#include "game/scenes/fusion/MaterialButton.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/skill/SkillDetailInfo.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/ScrollList.h"

namespace game {

ItemStrengthenWin::ItemStrengthenWin(MemberPtr member, double height)
    : FramedWindow(310, height), _member(std::move(member)) {
    _list = addChild(make<ScrollList>(Rectangle{0, 4, 310, height - 8}));
    $strip(310, 2, 16).addTo(_list);
    $cellLabel("強化するヒトガタ", 13, 1, 200, 11).addTo(_list);
    const auto figure = $figure(_member->job, 3).pos(14, 27).addTo(_list);
    $(make<PortraitButton>(figure, _member)).point(figure->position()).addTo(_list);
    $cell(_member->job->displayName, 58, 24, 160, 13).addTo(_list);
    $typedName(_member->displayName, 330, 20, 11).pos(60, 47).addTo(_list);
    _labelLevel = $cellLabel("レベル", 0, 24, 44, 13).addTo(_list);
    _tfLevel = $cell("", 262, 24, 34, 13).right().addTo(_list);
    _tfMaxLevel = $cell("", 226, 40, 70, 9).right().addTo(_list);
    _blocks = _list->addChild(make<Sprite>());
    refreshLevel();
    refreshSkillAndAbilities();
}

void ItemStrengthenWin::refreshLevel() {
    // A third digit needs room, so from level 100 the label moves 8 to the left.
    _labelLevel->setX(_member->level >= 100 ? 224 : 232);
    _tfLevel->setText(std::to_string(_member->level));
    _tfMaxLevel->setText(fmt::format("(MAX {})", _member->maxLevel()));
}

void ItemStrengthenWin::refreshSkillAndAbilities() {
    _blocks->removeChildren(0, -1, true);
    // Back to the end of the head. Without this, each refresh would put the blocks lower by the
    // height of the previous ones.
    _list->nextY = 74;
    addBlock("魔法・技", {_member->skillUses.begin(), _member->skillUses.end()}, _member->maxSkillNum(), 82);
    addBlock("特殊能力", {_member->abilities.begin(), _member->abilities.end()}, _member->maxAbilityNum(), 63);
}

// The limit appears only in the counter; skills beyond it are still listed.
void ItemStrengthenWin::addBlock(const std::string& caption, const std::vector<LearnedSkill>& skills, int limit,
                                 double minHeight) {
    constexpr double ROW_PITCH = 19;
    const double top = _list->nextY;
    const int count = static_cast<int>(skills.size());
    $strip(310, top, 16).addTo(_blocks);
    $cellLabel(caption, 13, top - 1, 160, 10).addTo(_blocks);
    $cell(fmt::format("{} / {}", count, limit), 194.475, top - 1, 101.175, 9).right().addTo(_blocks);
    if (skills.empty()) $cell("なし", 19, top + 17, 112, 12).addTo(_blocks);
    for (int i = 0; i < count; ++i) {
        const int row = i / 2;
        // Two columns, filled row by row: index 3 lands in row 1 at x 173, 36 below the top.
        const Point place{35.0 + 138 * (i % 2), top + 17 + ROW_PITCH * row};
        $cell(skills[i].name(), place.x, place.y, 112, 12).addTo(_blocks);
        $(IconCreator::createSKillIcon(skills[i].skill)).point(place + Point{-16, 2}).untouchable().addTo(_blocks);
        // Added after the name and the icon, so it lies in front of them.
        const auto area = $(make<TransparentSkillDetailTouchQuad>()).point(place + Point{-20, 0}).addTo(_blocks);
        area->skill = skills[i];
        area->member = _member;
    }
    // Rows after the first. Five skills give 2, so 44 + 38 = 82, just the minimum of the skill
    // block; seven give 101. An empty list also gives 0, because -1 / 2 truncates towards zero.
    const int furtherRows = (count - 1) / 2;
    _list->nextY += std::max(minHeight, 44 + ROW_PITCH * furtherRows);
}

}  // namespace game
