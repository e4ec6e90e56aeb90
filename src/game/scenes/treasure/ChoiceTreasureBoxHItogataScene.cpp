/*
 * Lets the player choose the members who will open a treasure box, and shows the number chosen and
 * the time it would take with them. The base scene supplies the tiles and the chosen members; this
 * class sets the limit and fills the header. In the box tutorial, fingers lead from the first tile
 * to the OK button.
 */
#include "game/scenes/treasure/ChoiceTreasureBoxHItogataScene.h"

#include "game/model/flag/TutorialStatus.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"

namespace game {

ChoiceTreasureBoxHItogataScene::ChoiceTreasureBoxHItogataScene(MemberList candidates, TreasureBoxItemPtr box)
    : ChoiceMultiMembersScene(std::move(candidates), ""), _treasureBoxItem(std::move(box)) {
    // Read from the member, since the parameter has already been moved from.
    choiceLimit = _treasureBoxItem->info()->needHitogataNum;
    allowFavo = true;
    sigUpdateChecked.add(this, [this] { refreshFinger(); });
}

void ChoiceTreasureBoxHItogataScene::addHeader() {
    constexpr int HEIGHT = HintHeaderView::HEIGHT - 3;
    header = addChild(make<HintHeaderView>("宝箱をあけるヒトガタを選択"));
    $label("選択数", 32, HEIGHT, 9).color(UiColors::CAPTION).middle().x(172).addTo(header);
    _tfChoicedNum = $label("", 38, HEIGHT, 11).middle().autoScale().x(202).addTo(header);
    $icon(Atlas_component_new::icon_time0000(), 12).pos(242, 5).addTo(header);
    _tfTime = $label("", 61, HEIGHT, 11).middle().autoScale().x(256).addTo(header);
    refreshHeader();
}

void ChoiceTreasureBoxHItogataScene::refreshHeader() {
    // The service works out the time for the present choice, so this has to run again when the
    // choice changes. A negative time is shown as zero.
    const double minutes = $treasureBox().checkStartUnlock(_treasureBoxItem, choicedMembers)->unlockMin;
    _tfChoicedNum->setText(fmt::format("{} / {}", choicedMembers.size(), choiceLimit));
    _tfTime->setText(DisplayStringUtil::time(toInt32(std::max(0.0, minutes))));
}

void ChoiceTreasureBoxHItogataScene::refreshFinger() {
    if (!TutorialStatus::current().treasureBox || objects.empty()) return;
    // The fingers are made on the first call that finds tiles, as their places come from the first
    // tile and the OK button. Later calls only switch which one shows.
    if (!finger) {
        const SpriteButton& tile = *objects.front();
        finger = mainSprite->addChild(make<BobbingFinger>(tile.x() + 35, tile.y() + 54, BobbingFinger::DOWN));
        _fingerAtOk = $(make<BobbingFinger>(btnOk->x() + 88, btnOk->y() + 16)).rotation(180).addTo(this);
    }
    // With a limit of 3, two chosen members leave the finger at the tile and the third moves it to
    // OK. Taking one back reverses that.
    const bool hasEnough = std::ssize(choicedMembers) >= choiceLimit;
    finger->setVisible(!hasEnough);
    _fingerAtOk->setVisible(hasEnough);
}

}  // namespace game
