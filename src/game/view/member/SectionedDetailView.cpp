/*
 * Stacks titled sections downwards, using sectionY as the cursor that bands and rows are placed
 * from. For each section the band comes first and then addSkillRows, which moves the cursor on;
 * endSections closes the stack.
 */
#include "game/view/member/SectionedDetailView.h"

#include "game/model/behavior/Skill.h"
#include "game/ui/IconCreator.h"
#include "game/view/ui/Cells.h"

namespace game {

void SectionedDetailView::addSectionBand(const std::string& title, const std::string& count) {
    $strip(WIDTH, sectionY, 16).addTo(quadContainer);
    $cellLabel(title, 13, sectionY - 1, 200, 10).addTo(textContainer);
    if (!count.empty()) $cell(count, 218, sectionY - 1, 60, 9).right().addTo(textContainer);
}

Ref<TextField> SectionedDetailView::addRowText(const std::string& text, double x, int row, double width,
                                               const DetailRowLayout& layout) {
    return $label(text, width, layout.nameHeight, 12)
        .middle()
        .autoScale()
        .pos(x, sectionY + layout.top + ROW_PITCH * row)
        .addTo(textContainer);
}

void SectionedDetailView::addSkillRows(const std::vector<DetailSkill>& skills, const MemberPtr& member,
                                       double minHeight, const DetailRowLayout& layout) {
    // Signed on purpose: for an empty list, count - 1 below has to be -1 and not a huge unsigned
    // number.
    const int count = static_cast<int>(skills.size());
    if (count == 0) addRowText("なし", 19, 0, 100, layout);
    for (int i = 0; i < count; ++i) {
        const Skill* record = recordOf(skills[i]);
        // Fills left to right, then down: the fifth skill, i = 4, lands in the left column at x
        // 35, two rows below the first.
        const Point name = addRowText(record->name, 35 + 138 * (i % 2), i / 2, layout.nameWidth, layout)->position();
        $(IconCreator::createSKillIcon(record)).point(name + layout.icon).untouchable().addTo(imageContainer);
        const auto area = $(make<TransparentSkillDetailTouchQuad>()).point(name + layout.touch).addTo(touchContainer);
        area->skill = skills[i];
        area->member = member;
    }
    // Five skills give 2 further rows and 44 + 38 = 82. An empty list gives -1 / 2 = 0, room for
    // the single "なし" line.
    const int furtherRows = (count - 1) / 2;
    sectionY += std::max(minHeight, 44 + ROW_PITCH * furtherRows);
}

void SectionedDetailView::endSections() {
    $area(1, 1).y(sectionY).untouchable().addTo(this);
    quadContainer->flatten();
}

}  // namespace game
