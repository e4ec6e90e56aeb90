/*
 * Fills the columns of a status panel with the members' HP, MP, gauges and level, and marks the
 * name of a member. A StatusHeaderSet serves one column, and its refresh and its level-up variant
 * meet in show, which differs only in the maxima it is given. BattleStatusSet makes one such
 * object for each party slot and passes calls on to the slot that holds the given member.
 */
#include "game/scenes/battle/ui/StatusHeaderSet.h"

#include <fmt/format.h>

#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"
#include "game/view/party/StatusComponentView.h"

namespace game {

StatusHeaderSet::StatusHeaderSet(MemberPtr shown, const StatusColumn& controls)
    : member(std::move(shown)), column(controls), nameImage(member ? NameImageHolder::getImage(member) : nullptr) {
    TextField* anchor = column.tfName;
    // The text field only lends its place and width to the name image, which is drawn in its
    // stead.
    anchor->setVisible(false);
    if (nameImage) {
        $(nameImage).scale(0.68).centerX(anchor->width(), anchor->x()).y(anchor->y() + 3).addTo(anchor->parent());
        // Both textures are kept so that marking can swap them on the same image; without a marked
        // one, markName falls back to a tint.
        _plainName = nameImage->texture();
        if (const Ref<Image> marked = NameImageHolder::getMarkedImage(member)) _markedName = marked->texture();
    }
    refresh();
}

void StatusHeaderSet::refresh() {
    const std::initializer_list<DisplayObject*> controls{
        column.tfHp, column.tfSp, column.hpGuage, column.spGuage, column.hpGuageBg, column.spGuageBg, column.tfLevel};
    // A column may lack a control, such as the level, hence the null check.
    for (DisplayObject* control : controls)
        if (control) control->setVisible(member != nullptr);
    if (member) show(member->parameter());
}

// Reads the member without a check, so an empty slot must not come here.
void StatusHeaderSet::show(const BattlerParameters& maxima) {
    column.tfHp->setText(fmt::format("{} / {}", member->hp, maxima.maxHp));
    column.tfSp->setText(fmt::format("{} / {}", member->sp, maxima.maxSp));
    column.hpGuage->refresh(member->hp, maxima.maxHp);
    column.spGuage->refresh(member->sp, maxima.maxSp);
    if (column.tfLevel) column.tfLevel->setText(fmt::format("レベル {}", member->level));
}

void StatusHeaderSet::markName(bool marked) {
    if (!nameImage) return;
    if (_markedName)
        nameImage->setTexture(marked ? _markedName : _plainName);
    else
        nameImage->setColor(marked ? 0xFFFF00 : 0xFFFFFF);
}

BattleStatusSet::BattleStatusSet(StatusComponentView* panel, const MemberList& members) : view(panel) {
    view->ReturnButtonMini2_->pushSound = SoundHolder::buttonCancel();
    // Slots beyond the list get a null member: with two members, slot 2 is made all the same and
    // its controls are hidden.
    for (int slot = 0; slot < UserData::MEMBER_PER_PARTY; ++slot)
        statusSet.push_back(
            make<StatusHeaderSet>(slot < std::ssize(members) ? members[slot] : nullptr, view->column(slot)));
}

void BattleStatusSet::refresh() {
    for (StatusHeaderSet* slot : statusSet) slot->refresh();
}

void BattleStatusSet::refreshByLevelupResult(const LevelupResult& result) {
    for (StatusHeaderSet* slot : statusSet)
        if (slot->member == result.member) return slot->refreshByLevelupResult(result);
}

void BattleStatusSet::active(const MemberPtr& member) {
    for (StatusHeaderSet* slot : statusSet)
        if (slot->member == member) slot->active();
}

void BattleStatusSet::deactive(const MemberPtr& member) {
    for (StatusHeaderSet* slot : statusSet)
        if (slot->member == member) slot->deactive();
}

}  // namespace game
