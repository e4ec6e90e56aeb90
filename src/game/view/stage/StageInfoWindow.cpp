/*
 * Shows a spot in a window whose rows are first filled with placeholders and then overwritten with
 * what a stage knows. The constructor builds every cell, then showStage fills them if the spot has
 * a stage, and showReward follows if that stage has a reward. For a spot without a stage the
 * placeholders simply remain.
 */
#include "game/view/stage/StageInfoWindow.h"

#include "game/model/record/UserData.h"
#include "game/model/reward/RewardKinds.h"
#include "game/model/stage/Stage.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

// The one-time flag wins over the rate, which is then not shown at all. Otherwise a rate of 100
// reads as unlimited and 30 as "30%".
std::string describeBonusCondition(const Stage& stage) {
    if (stage.rewardOnlyOneTIme) return "初クリアで入手";
    return stage.rewardGiveRate == 100 ? "何回でも入手可" : fmt::format("{}%", stage.rewardGiveRate);
}

}  // namespace

// The base class is initialised before the member, so the title can still read shown. After the
// move only spot may be used. The height is 92 when compact and 92 + 23 = 115 otherwise.
StageInfoWindow::StageInfoWindow(SpotPtr shown, bool isCompact)
    : FramedWindow(310, BASE_HEIGHT + (isCompact ? 0 : TREASURE_LINE_HEIGHT),
                   shown->isStage() ? "ステージ情報" : "スポット情報", 11),
      spot(std::move(shown)) {
    label_clear = $t(Atlas_component_new::label_clear0000()).x(85).centerY(18, 6).visible(false).addTo(this);
    tfName = $cell(spot->name(), PADDING, 28, 186, 13).addTo(this);
    tfFloorNum = $cell("", 198, 28, 38, 11).right().addTo(this);
    $cellLabel("消費する救いたさ", PADDING, 49, 78, 9).addTo(this);
    tfStamina = $cell("-", 90, 49, 28, 11).addTo(this);
    $cellLabel("クリア回数", 122, 49, 50, 9).addTo(this);
    tfClearCount = $cell("-", 172, 49, 44, 11).addTo(this);
    $cellLabel("目安レベル", 222, 49, 50, 9).addTo(this);
    tfAimLevel = $cell("-", 272, 49, 28, 11).addTo(this);
    $cellLabel("クリアボーナス", PADDING, 68, 68, 9).addTo(this);
    tfClearBonus = $cell("-", 80, 68, 108, 11).addTo(this);
    labelBonusGet = $cellLabel("入手条件", 190, 68, 42, 9).right().addTo(this);
    tfBonusGet = $cell("-", 235, 68, 68, 9).addTo(this);
    if (!isCompact) addRule(BASE_HEIGHT - 4);
    treasureStatusDisplay =
        $(TreasureStatusDisplay::create(spot)).point(isCompact ? Point{143, 11} : Point{202, 93}).addTo(this);
    if (const Stage* stage = spot->stage()) showStage(*stage);
}

void StageInfoWindow::showStage(const Stage& stage) {
    label_clear->setVisible(stage.isCleared());
    tfStamina->setText(std::to_string(stage.comsumeStamina));
    tfClearCount->setText(fmt::format("{}回", UserData::current().getClearStageCount(stage.id)));
    // An aim level of 0 keeps the "-", and a single floor keeps the floor cell empty.
    if (stage.aimLevel != 0) tfAimLevel->setText(std::to_string(stage.aimLevel));
    if (stage.totalFloor() > 1) tfFloorNum->setText(fmt::format("全{}階", stage.totalFloor()));
    if (stage.reward) showReward(stage);
    ShowMissionTask::addStarsAndButton(this, &stage, {246, 7});
}

// Reads the reward without a null check, so the caller must have made sure that there is one.
void StageInfoWindow::showReward(const Stage& stage) {
    constexpr int LONGEST_BESIDE_FULL_LABEL = 8;
    const Reward* reward = stage.reward.get();
    const bool isItem = dynamic_cast<const RewardItem*>(reward) != nullptr;
    tfClearBonus->setText(reward->displayText());
    tfBonusGet->setText(describeBonusCondition(stage));
    // A name of nine UTF-16 units or more gets the shorter caption beside it; eight still fit the
    // full one.
    if (isItem && utf16Length(reward->displayText()) > LONGEST_BESIDE_FULL_LABEL) labelBonusGet->setText("条件");
    if (isItem || dynamic_cast<const RewardMember*>(reward)) {
        // Items and members are shown by an icon label in the same place, so the plain text must
        // be hidden or the two would overlap.
        tfClearBonus->setVisible(false);
        $(createRewardLabel(reward, 11)).pos(80, 70).addTo(this);
    }
}

}  // namespace game
