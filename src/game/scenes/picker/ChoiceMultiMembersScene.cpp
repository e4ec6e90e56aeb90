/*
 * Keeps a running list of checked creatures instead of closing at the first tap. Tiles are built
 * checked or unchecked from choicedMembers, and onChoice then changes the list and the tile
 * together, so the two must stay in step. Each accepted tap also renews the tutorial finger and
 * the header count and is announced through sigUpdateChecked. OK hands the list to sigChoiced and
 * leaves the scene standing, while the back button empties the list and pops the scene.
 */
#include "game/scenes/picker/ChoiceMultiMembersScene.h"

#include <ranges>

#include "game/model/flag/TutorialStatus.h"
#include "game/ui/Ui.h"

namespace game {

ShortOkButton3::ShortOkButton3() : TextButton(ButtonFace::YELLOW, "OK", {12.475, 8.95, 141.35, 31.5}) {
    $(tfLabel).x(face->x()).width(face->width());
    // Untouchable at first; addNaviButton turns touch on for the scene's own button.
    quad_touch_area = $area(165, 58).untouchable().addTo(upSprite());
}

ChoiceMultiMembersScene::ChoiceMultiMembersScene(MemberList candidates, std::string heading, MemberList initialChoice,
                                                 std::string okLabel)
    : ChoiceMemberScene(std::move(candidates), std::move(heading)),
      buttonLabel(std::move(okLabel)),
      choicedMembers(std::move(initialChoice)) {}

Ref<ChoiceMemberButton> ChoiceMultiMembersScene::createButton(const MemberPtr& member) {
    // The check comes from choicedMembers, so a tile built anew shows the same state as the one it
    // replaces.
    const MemberTileOptions options{.checked = std::ranges::count(choicedMembers, member) > 0,
                                    .sortOrder = currentSortOrder,
                                    .showBonusTime = showBonusTime()};
    const auto tile = make<ChoiceMemberButton>(member, options);
    tile->noSound = true;  // The check mark has its own.
    return tile;
}

void ChoiceMultiMembersScene::onChoice(ChoiceMemberButton* button) {
    using enum Refusal;
    constexpr Refusal REASONS[] = {PARTY_MEMBER,  SUPPORTER,           FAVO,        LOCKED_JOB,
                                   LOCKED_MEMBER, TREASURE_BOX_WORKER, MATERIAL_JOB};
    // A refused tile leaves the choice, the header and the finger as they were.
    if (refuses(*button, REASONS)) return;

    // Unchecking is tried before the limit, so a full list can still be reduced. With a limit of 3
    // and three chosen, a fourth tile brings the toast, but a checked one comes off.
    if (button->checked())
        std::erase(choicedMembers, button->member);
    else if (std::ssize(choicedMembers) >= choiceLimit)
        return showLimitToast();
    else
        choicedMembers.push_back(button->member);

    button->setChecked(!button->checked());
    // Has to follow setChecked, because the finger looks for tiles that are still unchecked.
    refreshFinger();
    refreshHeader();
    sigUpdateChecked.dispatch(button->checked(), button);
}

void ChoiceMultiMembersScene::refreshHeader() {
    if (const ChoiceMemberHeader* strip = standardHeader())
        strip->tfTitle->setText(fmt::format("{}   選択数 : {} / {}", title, choicedMembers.size(), choiceLimit));
}

void ChoiceMultiMembersScene::showLimitToast() const {
    Toast::show(fmt::format("{}人までしか選択できません", choiceLimit), 2);
}

void ChoiceMultiMembersScene::addNaviButton() {
    const double y = ScreenResolutionUtil::bottomY() - 48.5;
    const auto btnBack =
        $(make<ReturnButtonShortFix2>()).pos(-4, y).onPush(this, &ChoiceMultiMembersScene::onReturnPushed).addTo(this);
    btnBack->quad_touch_area->setTouchable(true);
    btnOk = $(make<ShortOkButton3>()).pos(157, y).onPush(this, &ChoiceMultiMembersScene::onOkPushed).addTo(this);
    btnOk->quad_touch_area->setTouchable(true);
    // The label is read here, so a buttonLabel set later does not reach the button by itself.
    if (!buttonLabel.empty()) btnOk->tfLabel->setText(buttonLabel);
}

void ChoiceMultiMembersScene::onOkPushed() {
    // Taps cannot exceed the limit, but an initial choice longer than choiceLimit can, and it is
    // stopped here.
    if (std::ssize(choicedMembers) > choiceLimit) return showLimitToast();
    sigChoiced.dispatch(choicedMembers);
}

void ChoiceMultiMembersScene::onReturnPushed() {
    choicedMembers.clear();
    sigStartReturn.dispatch();
    $o()->container()->popScene(SlideTransition::leftToRight(0.3));
}

void ChoiceMultiMembersScene::refreshFinger() {
    if (!fromStrengthenMaterialChoiceScene || !TutorialStatus::current().strengthen) return;
    // With three materials and one chosen, the finger goes to the last unchecked tile in the row.
    // Once as many are chosen as there are materials, it moves to the OK button.
    if (choicedMembers.size() < materialButtons.size()) {
        for (const auto& tile : materialButtons | std::views::reverse)
            if (!tile->checked()) return pointAt(*tile);
    }
    showFinger(this, btnOk->position() + Point{86, 4}, 180);
}

}  // namespace game
