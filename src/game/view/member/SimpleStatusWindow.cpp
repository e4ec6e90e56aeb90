/*
 * Builds the whole card once, in the constructor, from the member's values at that moment. Nothing
 * here listens for later changes, so a member that has changed needs a new card. The inherited
 * parameter fields are created first and then filled, and the button hands the same member to the
 * full status.
 */
#include "game/view/member/SimpleStatusWindow.h"

#include "game/display/text/NameTextFieldCreator.h"
#include "game/model/member/Member.h"
#include "game/ui/VelquinUi.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

SimpleStatusWindow::SimpleStatusWindow(MemberPtr creature) : FramedWindow(135, 288.5), member(std::move(creature)) {
    $figure(member->job, 3).pos(8, 12).addTo(this);
    labelLevel = $cellLabel("レベル", 47, 6, 34, 10).addTo(this);
    tfLevel = $cell(member->level, 80, 6, 22, 10).right().addTo(this);
    tfJob = $cell(member->jobName(), 47, 20, 81, 10).addTo(this);
    tfName = $(NameTextFieldCreator::create(member->displayName, 10, 0xFFFFFF, 81, 20, VAlign::CENTER))
                 .pos(47, 35)
                 .addTo(this);
    tfName->setAutoScale(true);
    $strip(width(), 57, 16).addTo(this);
    $cellLabel("ステータス", 12, 56, 100, 10).addTo(this);

    Places places;
    // The exchange yields the old y and then steps it, so the rows stand at 76, 96, 116 and so on.
    for (double y = 76; Point & place : places) place = {12, std::exchange(y, y + 20)};
    addParameterRows(this, places, 111);
    showParameters(member->parameter());

    $strip(width(), 259, 24).addTo(this);
    DetailInfoSmallButton_ = $(make<DetailInfoSmallButton>()).centerX(width()).y(253.5).addTo(this);
    DetailInfoSmallButton_->sigPush.add(this, [this] { VelquinUi::showDetailStatus(member, nullptr); });
}

}  // namespace game
