/*
 * Draws the rows of the two sub-stage lists on a common plate. A type row is filled when it is
 * built, and later only its badge is renewed. A stage row is built empty and filled by show(),
 * which can be called again for another stage.
 */
#include "game/scenes/substage/SubStageRows.h"

#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/SubStageIcon.h"
#include "game/view/ui/Cells.h"

namespace game {

SubStageRow::SubStageRow() {
    action_button_bg_dark_black = $face(ButtonFace::DARK, WIDTH, HEIGHT).addTo(upSprite());
    label_clear = $t(Atlas_component_new::label_clear0000()).addTo(upSprite());
    // Measured from the lower right corner: a label of 40 by 12 would stand at 243, 32.
    label_clear->setPosition(WIDTH - 7 - label_clear->width(), HEIGHT - 6 - label_clear->height());
}

SubStageTypeButton::SubStageTypeButton(const SubStageType* type) : subStageType(type) {
    label_clear->setVisible(SubStageUtil::checkAllClear(type->stageTag));
    // The label's visibility has to be set before this. If it shows, the explanation ends where
    // the label begins; otherwise it ends 8 before the plate's edge and is 290 - 8 - 9 = 273 wide.
    const double explainRight = label_clear->visible() ? label_clear->x() : WIDTH - 8;
    icon = $(createIcon(*type)).rect(10, 7, 16, 16).smoothing(TextureSmoothing::BILINEAR).addTo(upSprite());
    tfTitle = $cell(type->name, 29, 6, 230, 13).color(UiColors::CAPTION).addTo(upSprite());
    tfExplain = $cell(type->explain, 9, 26, explainRight - 9, 11).addTo(upSprite());
    refreshBadge();
}

void SubStageTypeButton::refreshBadge() {
    // The old badge goes first, so repeated calls don't pile badges up. At a count of zero none is
    // made and `_badge` stays null.
    if (_badge) std::exchange(_badge, nullptr)->removeFromParent();
    if (const int count = SubStageUtil::getNotClearStageNum(subStageType->stageTag); count > 0)
        _badge = $(make<Badge>(count)).pos(277, -5).addTo(upSprite());
}

StageInfoButton::StageInfoButton() {
    tfName = $cell("", 9, 6, 156, 13).addTo(upSprite());
    for (const double x : {166, 183, 200})
        stars.push_back($icon(Atlas_component_new::icon_star0000(), 16).pos(x, 7).addTo(upSprite()));
    labelStamina = $cellLabel("救いたさ", 220, 6, 42, 9).addTo(upSprite());
    tfStamina = $cell("", 259, 6, 23, 11).right().addTo(upSprite());
    labelClearBonus =
        $label("クリアボーナス", 68, 14, 9).color(UiColors::CAPTION).middle().pos(9, 28).addTo(upSprite());
    upSprite()->addChild(label_clear);
}

// `shown` must not be null, since its fields are read at once.
void StageInfoButton::show(const Stage* shown) {
    stage = shown;
    tfName->setText(stage->name);
    tfStamina->setText(std::to_string(stage->comsumeStamina));
    label_clear->setVisible(stage->isCleared());
    ShowMissionTask::refreshClearStar(stars, stage->missions);

    // The reward label is built anew for each stage. Without one, `_clearBonus` is left null and
    // the next call has nothing to remove.
    if (_clearBonus) _clearBonus->removeFromParent(true);
    _clearBonus = createRewardLabel(stage->reward.get(), 11);
    if (!_clearBonus) return;
    // The reward starts 70 right of its caption, which is 68 wide. It goes in at the clear label's
    // index, so the clear label stays above it.
    $(_clearBonus)
        .point(labelClearBonus->position() + Point{70, 0})
        .untouchable()
        .addToAt(upSprite(), upSprite()->getChildIndex(label_clear));
}

}  // namespace game
