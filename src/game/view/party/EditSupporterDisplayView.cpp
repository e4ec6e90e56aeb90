/*
 * Shows the supporters of the user's record in five slots and lets the player set tactics for one
 * or for all. A choice waits for the chooser, then goes through setTactics, which updates the
 * record, the label and the changed flag together. sigChangeTactics follows once the choice is
 * fully written, and going back changes nothing. Cards are read from the record again only through
 * refreshSlot.
 */
#include "game/view/party/EditSupporterDisplayView.h"

#include "game/model/member/Member.h"
#include "game/model/party/Tactics.h"
#include "game/model/record/UserData.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/ui/Ui.h"
#include "game/view/party/ChoiceTacticsDisplay.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

constexpr double SLOT_WIDTH = 105;
constexpr double SLOT_HEIGHT = 143;
/// Below the global header of the shortest screen.
constexpr double SLOTS_TOP = 36;
constexpr double TAB_BAR_ROOM = 45;

/// Three in the first row, and two centred beneath.
Point placeOfSlot(int index) {
    // With a pitch of 106 the first row starts at 1.5, 107.5 and 213.5. Taking 2.5 from the index
    // puts slots 3 and 4 at 54.5 and 160.5, half a pitch in, at y 181.
    constexpr double PITCH = SLOT_WIDTH + 1;
    if (index < 3) return {1.5 + PITCH * index, SLOTS_TOP};
    return {1.5 + PITCH * (index - 2.5), SLOTS_TOP + SLOT_HEIGHT + 2};
}

// False also when the current scene isn't of this type.
bool isTabBarShown() {
    const auto* scene = as<RpgVelquinBaseScene>($o()->container()->currentScene());
    return scene && scene->globalTabVisible();
}

// The text goes on the upSprite, so it belongs to the button's face and not to the display.
Ref<TextField> addLabelOn(EditMemberButton* button, const std::string& text) {
    return $label(text, 77, 21, 11).center().middle().autoScale().x(4).addTo(button->upSprite());
}

}  // namespace

EditTacticsAllSuporterButton::EditTacticsAllSuporterButton()
    : TextButton(ButtonFace::GRAY, "一括 作戦変更", {10, 9, 80, 25}, 10) {
    $area(100, 45).addTo(upSprite());
}

EditSupporterButton::EditSupporterButton() {
    $face(ButtonFace::GRAY, 85, 25).pos(10, 9).addTo(upSprite());
    $icon(Atlas_component_new::icon_item_icon_yurube0000(), 12).pos(19, 15).addTo(upSprite());
    $area(105, 45).addTo(upSprite());
}

EditSupporterDisplayView::EditSupporterDisplayView() {
    for (int index = 0; index < std::ssize(slots); ++index) addSlot(index);
    // The button for all slots stands 45 higher while the tab bar is shown. This is read once, so
    // a later change of the bar doesn't move it.
    const double bottom = ScreenResolutionUtil::bottomY() - (isTabBarShown() ? TAB_BAR_ROOM : 0);
    EditTacticsAllSuporterButton_ = $(make<EditTacticsAllSuporterButton>())
                                        .pos(220, bottom - 37)
                                        .onPush(this, &EditSupporterDisplayView::chooseTacticsOfAll)
                                        .addTo(this);
    ReturnButton2_ = $(make<ReturnButton2>()).pos(13.5, 327).onPush(this, &EditSupporterDisplayView::close).addTo(this);
}

void EditSupporterDisplayView::addSlot(int index) {
    const auto [x, y] = placeOfSlot(index);
    Slot& slot = slots.at(index);
    // Created without a member; refreshSlot at the end of this method fills it, once the label and
    // button it also needs exist.
    slot.win = $window(SLOT_WIDTH, SLOT_HEIGHT).pos(x, y).addTo(this);
    // On the frame, under the slot's texts and buttons.
    slot.card = $(make<PartyMemberComponentAtReadyScene>(nullptr, index, false)).pos(x + 5, y + 30).addTo(this);
    $strip(SLOT_WIDTH, y + 7, 15).x(x + 3).addTo(this);
    $cellLabel(fmt::format("{}番手", index + 1), x + 9, y + 5, 36, 9).addTo(this);

    slot.card->sigPushDetailInfoButton.add(
        [](const MemberPtr& member) { VelquinUi::showDetailStatus(member, nullptr); });
    slot.labelEditParty = addLabelOn(slot.card->btnEditMember, "入れ替える");

    // Below the card's replace button.
    $cellLabel("作戦", x + 11, y + 106, 40, 9).addTo(this);
    slot.btnTactics = $(make<EditMemberButton>())
                          .pos(x + 10, y + 118)
                          .onPush(this, [this, index] { chooseTactics(index); })
                          .addTo(this);
    slot.labelEditTactics = addLabelOn(slot.btnTactics, "");
    refreshSlot(index);
}

void EditSupporterDisplayView::refreshSlot(int index) {
    const MemberPtr supporter = UserData::current().getSupporter(index);
    const Slot& slot = slots.at(index);
    slot.card->refresh(supporter);
    // An empty slot has a null supporter and shows a dash.
    slot.labelEditTactics->setText(supporter ? supporter->myTactics()->displayText : "ー");
    // Disabling the button keeps chooseTactics, which goes through the card's member, from running
    // on an empty slot.
    slot.btnTactics->setIsEnable(supporter != nullptr);
}

Future<> EditSupporterDisplayView::chooseTactics(int index) {
    // The index and not the slot's member is carried over the wait, as the tactics are stored by
    // slot.
    const Tactics* chosen = co_await ChoiceTacticsDisplay::choice(slots.at(index).card->member->myTactics());
    if (!chosen) co_return;
    setTactics(index, chosen);
    sigChangeTactics.dispatch();
}

Future<> EditSupporterDisplayView::chooseTacticsOfAll() {
    // Null because the slots may differ, so the chooser shows no current tactics.
    const Tactics* chosen = co_await ChoiceTacticsDisplay::choice(nullptr);
    if (!chosen) co_return;
    for (int index = 0; index < std::ssize(slots); ++index) setTactics(index, chosen);
    // One signal for the whole change, not one for each slot.
    sigChangeTactics.dispatch();
}

void EditSupporterDisplayView::setTactics(int index, const Tactics* tactics) {
    // The record keeps only the id, under the index of the slot.
    UserData::current().supporterTacticsIds.at(index) = tactics->id;
    slots.at(index).labelEditTactics->setText(tactics->displayText);
    isTacticsChanged = true;
}

void EditSupporterDisplayView::close() {
    // Listeners are told while the display is still in its parent; the removal comes last.
    sigRemoved.dispatch();
    removeFromParent(true);
}

}  // namespace game
