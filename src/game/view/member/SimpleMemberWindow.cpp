/*
 * Shows a member in a low frame, with the figure on the left, job and name beside it and the level
 * on the right. The values are read once, in the constructor, so a later level-up does not appear.
 */
#include "game/view/member/SimpleMemberWindow.h"

#include "game/model/member/Member.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

SimpleMemberWindow::SimpleMemberWindow(MemberPtr creature) : FramedWindow(295, 71), member(std::move(creature)) {
    // From level 100 on the number has three digits, so the caption moves 8 units left to make
    // room.
    const double labelX = member->level >= 100 ? 214 : 222;
    $figure(member->job, 4).pos(13, 11).addTo(this);
    tfJob = $label(member->jobName(), 140, 20, 13).middle().autoScale().pos(70, 15).addTo(this);
    labelLevel = $label("レベル", 42, 20, 13).color(UiColors::CAPTION).middle().pos(labelX, 15).addTo(this);
    tfLevel = $label(member->level, 30, 20, 13).right().middle().pos(252, 15).addTo(this);
    tfMaxLevel = $cell(fmt::format("(MAX {})", member->maxLevel()), 222, 35, 60, 9).right().addTo(this);
    $typedName(member->displayName, 160, 20, 12).pos(tfJob->x() + 1, tfJob->y() + 20).addTo(this);
}

}  // namespace game
