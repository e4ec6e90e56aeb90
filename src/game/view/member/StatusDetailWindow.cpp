/*
 * Holds one content view in the scrolling window and replaces it whole when an individuality,
 * skill or ability is removed. Visibility travels upwards: the content's signal sets the window's
 * own, which is then dispatched again.
 */
#include "game/view/member/StatusDetailWindow.h"

#include "game/model/member/Member.h"

namespace game {

StatusDetailWindow::StatusDetailWindow(MemberPtr creature, double height)
    : ScrollingDetailWindow(height), member(std::move(creature)) {
    refresh();
    member->sigRemoveIndividuality.add(this, &StatusDetailWindow::refresh);
    SkillDetailInfo::sigRemoveSkillOrAbility().add(this, &StatusDetailWindow::refresh);
}

void StatusDetailWindow::refresh() {
    // Null only on the call from the constructor.
    if (view) view->removeFromParent(true);
    view = scrollContainer->addChildAt(make<StatusDetailContent>(member), 0);
    view->sigChangeVisible.add(this, &StatusDetailWindow::setVisible);
}

void StatusDetailWindow::finalize() {
    member->sigRemoveIndividuality.remove(this);
    // This signal is shared by the whole program, so it outlives the window.
    SkillDetailInfo::sigRemoveSkillOrAbility().remove(this);
}

void StatusDetailWindow::setVisible(bool visible) {
    Sprite::setVisible(visible);
    sigChangeVisible.dispatch(visible);
}

}  // namespace game
