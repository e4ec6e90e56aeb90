/*
 * Lays out two framed windows, one for what a stage run has brought and one for a single reward.
 * The run window is built wholly in its constructor, from top to bottom at fixed coordinates, and
 * isClear changes only its wording. The finds become labels before their heading is drawn, since
 * the heading row shows how many there are and the scrolling list then takes the same labels.
 */
#include "game/view/stage/StageClearWindow.h"

#include "game/model/item/ItemInfo.h"
#include "game/model/record/UserData.h"
#include "game/model/reward/RewardKinds.h"
#include "game/model/stage/Stage.h"
#include "game/task/stage/ShowMissionTask.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Labels.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

// The finds heading ends at 110 + 18 = 128, just above this area, and the results heading starts
// at its bottom, 128.5 + 152 = 280.5. The rows at 308 are not derived from it, so a change of
// height must move them too.
constexpr Rectangle FINDS_AREA{13, 128.5, 264, 152};

/// What the enemies dropped, and then the treasures.
std::vector<Ref<Sprite>> createFindLabels(const StageState& run) {
    std::vector<Ref<Sprite>> labels;
    for (const ItemPtr& stack : run.items) labels.emplace_back(make<ItemTextField>(stack));
    // Treasures are not merged: two that hold the same item give two labels of one each. An item
    // treasure whose getItem() is null gets no label, and so is missing from the count as well.
    for (const Treasure& treasure : run.treasures.getAllTreasures()) {
        if (!treasure.isItem())
            labels.emplace_back(
                make<MoneyTextField>(treasure.isCrystal() ? treasure.crystal : treasure.money, treasure.isCrystal()));
        else if (const ItemInfo* item = treasure.getItem())
            labels.emplace_back(make<ItemTextField>(Item::create(item->rawId, 1)));
    }
    return labels;
}

}  // namespace

StageClearWindow::StageClearWindow(const StageState& run, bool isClear, bool showMission) : FramedWindow(290, 340) {
    const Stage& stage = *run.stage;
    // Stars need both the caller's wish and at least one mission. The name cell then narrows from
    // 266 to 212 to leave room for the stars at x 226.
    const bool hasStars = showMission && !stage.missions.empty();
    tfStageName = $cell(stage.name + (isClear ? " をクリア！" : ""), PADDING, 10, hasStars ? 212 : 266, 13).addTo(this);
    $cellLabel("クリア回数", PADDING, 33, 56, 10).addTo(this);
    $cell(fmt::format("{}回", UserData::current().getClearStageCount(stage.id)), 70, 33, 80, 11).addTo(this);
    if (hasStars) ShowMissionTask::addStarsAndButton(this, &stage, {226, 10});

    addSection(isClear ? "獲得したお金" : "発見したお金", 58);
    $icon(Atlas_component_new::icon_gold0000(), 16).pos(16, 83).addTo(this);
    $cell(run.gold, 34, 82, 96, 13).right().addTo(this);
    $icon(Atlas_component_new::icon_crystal0000(), 16).pos(154, 83).addTo(this);
    $cell(run.crystal, 172, 82, 96, 13).right().addTo(this);
    for (const double x : {14, 152}) $t(Atlas_component_new::split_line0000()).width(120).pos(x, 101).addTo(this);

    const std::vector<Ref<Sprite>> finds = createFindLabels(run);
    addSection(isClear ? "獲得したアイテム" : "発見したアイテム", 110);
    // Counts labels, not units: a stack of five is one find.
    $cell(fmt::format("{}個", finds.size()), 200, 110, 78, 10).right().addTo(this);
    addFinds(finds);

    addSection(isClear ? "プレイ結果" : "現在のプレイ状況", FINDS_AREA.bottom());
    $cellLabel("総ターン数", 14, 308, 56, 10).addTo(this);
    $cell(run.totalTurn, 70, 308, 60, 13).right().addTo(this);
    $cellLabel("総ダメージ", 152, 308, 56, 10).addTo(this);
    $cell(run.totalDamage, 208, 308, 60, 13).right().addTo(this);
}

void StageClearWindow::addSection(const std::string& heading, double y) {
    $strip(width(), y, CELL_HEIGHT).addTo(this);
    $cellLabel(heading, PADDING, y, 180, 10).addTo(this);
}

void StageClearWindow::addFinds(const std::vector<Ref<Sprite>>& labels) {
    // The list below takes its height from the last label, so an empty vector has to leave here.
    if (labels.empty()) {
        $cell("なし", FINDS_AREA.x, FINDS_AREA.y + 6, 60, 12).addTo(this);
        return;
    }
    const auto list = addChild(make<ScrollList>(FINDS_AREA));
    list->setScrollBarsVisible(false);
    for (int index = 0; index < std::ssize(labels); ++index) {
        // Two columns, filled row by row: index 3 is row 1, column 1, at x 138 and y 8 + 28 = 36.
        const int row = index / 2;
        $(labels[index]).pos(138 * (index % 2), 8 + 28 * row).addTo(list);
    }
    // The last label is always in the lowest row. At y 36 it gives a height of 86.
    list->contentHeight = labels.back()->y() + 50;
}

RewardWindow::RewardWindow(const std::string& title, const Reward& reward) : FramedWindow(290, HEIGHT, title, 10) {
    constexpr double LINE_Y = 36;
    if (dynamic_cast<const RewardItem*>(&reward) || dynamic_cast<const RewardMember*>(&reward)) {
        const Ref<IconLabel> label = addChild(createRewardLabel(&reward, 14));
        label->tfName->setColor(UiColors::STRONG_TEXT_COLOR);
        // The width is read for centring below, so the name must size itself to its text first.
        label->tfName->setAutoSize(TextFieldAutoSize::HORIZONTAL);
        label->setPosition((width() - label->width()) / 2 - 8, LINE_Y);
    } else {
        $cell(reward.displayText(), PADDING, LINE_Y, 266, 14).center().color(UiColors::STRONG_TEXT_COLOR).addTo(this);
    }
    $strip(width(), 62, 36).addTo(this);
    $label(reward.explainText(), 266, 36, 10).middle().autoScale().pos(PADDING, 62).addTo(this);
    // The button only dispatches sigOk; nothing here closes the window.
    addButtonRow({$(make<ShortOkButton>()).onPush(this, [this] { sigOk.dispatch(); }).get()});
}

}  // namespace game
