/*
 * Builds the screen on which a base meets its materials: the window of the base with its preview,
 * ten slots and a start button. The constructor lays out what stays fixed for one base and leaves
 * the preview fields empty. refresh then fills them from a dry run, and has to be called once
 * before the screen shows meaningful values. Whether the base is the town decides captions, the
 * portrait, HP and MP, and the kind of button.
 */
#include "game/scenes/fusion/strengthen/StrengthenMaterialChoiceSceneView.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/record/UserData.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/fusion/show/StrengthenResultWin.h"
#include "game/scenes/home/show/ResultViews.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

// Places the figures in a path that runs right once and then in rows to the left. With a width of
// 60 the first row stands at 0, 14, 28 and 42. There 42 + 28 passes 60, so 42 becomes the turning
// point, and each later row goes 42, 28, 14, 0, one pitch lower.
KnowledgeImageContainer::KnowledgeImageContainer(MemberPtr member, double availableWidth)
    : _knownledgeImages(createKnowledgeFigures(*member)) {
    constexpr double SIZE = 14;
    constexpr double ROW_PITCH = 22;
    Point next;
    std::optional<double> turningX;
    for (const auto& figure : _knownledgeImages) {
        $(figure).rect(next.x, next.y, SIZE, SIZE).addTo(this);
        // Decides only where the next figure goes; the current one is already placed.
        const bool turns = turningX ? next.x < SIZE : next.x + 2 * SIZE >= availableWidth;
        if (!turns) {
            next.x += turningX ? -SIZE : SIZE;
            continue;
        }
        if (!turningX) turningX = next.x;
        next = {*turningX, next.y + ROW_PITCH};
    }
    // An empty list has no last element to ask, so the origin stands in for it.
    const Point last = _knownledgeImages.empty() ? Point{} : _knownledgeImages.back()->position();
    addTouchArea(std::move(member), last.y > 0 ? availableWidth : last.x + 2 * SIZE, last.y);
}

// One button covers the whole group, so a touch dims all the figures together and its end gives
// them their colour back. The margin of 10 on the sides makes the small figures easier to hit.
void KnowledgeImageContainer::addTouchArea(MemberPtr member, double width, double height) {
    const auto area = $(make<TransparentSpriteButton>(width + 20, height + 20)).pos(-10, -10).addTo(this);
    for (Image* figure : _knownledgeImages) {
        area->sigDown.add(figure, [figure] { figure->setColor(0x999999); });
        area->sigUp.add(figure, [figure] { figure->setColor(0xFFFFFF); });
    }
    area->sigPush.add([member] { showHintPage(HintContentSystem::knowledge, member); });
}

StrengthenMaterialChoiceSceneView::StrengthenMaterialChoiceSceneView(const MemberPtr& base) {
    const bool isTown = base->isTown();
    addBaseWindow(base);
    $t(Atlas_component_new::char_plus0000()).fit(18, 18).centerX(320).y(155).addTo(this);
    $(make<FramedWindow>(310, 153, isTown ? "送るヒトガタ" : "素材ヒトガタ", 11)).pos(5, 178).addTo(this);
    _labelExpUp =
        $cell("経験値1.5倍の効果中!!", 200, 184, 106, 9).color(UiColors::SUPER_STRONG_TEXT_COLOR).right().addTo(this);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // Five slots to a row: index 7 is in row 1, column 2, and so at x 135, y 269.
        const int row = i / 5;
        materialButtons.push_back(
            $(make<MaterialButton>("キャラを追加")).pos(17 + 59 * (i % 5), 211 + 58 * row).addTo(this));
    }

    // Only a creature's button can carry a price. refresh tells the two apart with a cast, so the
    // shared field has the wider type.
    if (isTown) {
        startButton = make<TextButton>(ButtonFace::YELLOW, "町にヒトガタを送る", PricedButton::WIDTH, 49.5, 14);
    } else {
        startButton = make<PricedButton>("合成する");
    }
    $(startButton).pos((320 - PricedButton::WIDTH) / 2, 339).addTo(this);
}

void StrengthenMaterialChoiceSceneView::addBaseWindow(const MemberPtr& base) {
    const bool isTown = base->isTown();
    const auto winBase =
        make<FramedWindow>(310, 126, isTown ? "ヒトガタを送って、町を復興させよう！" : "強化するヒトガタ", 11);
    $(winBase).pos(5, 24).addTo(this);
    const auto name = $(createNameLine(*base)).pos(16, 54).addTo(this);
    const auto figure = $figure(base->job, 5).pos(17, 77).addTo(this);
    if (!base->knowledge.empty()) {
        const Rectangle line = name->bounds();
        // The window ends at x 315. With a name that ends at 120, the figures start at 126 and
        // have 183 to use, which leaves 6 free at the right.
        $(make<KnowledgeImageContainer>(base, 315 - line.right() - 12)).pos(line.right() + 6, line.y - 1).addTo(this);
    }
    if (!isTown) {
        $(make<PortraitButton>(figure, base)).point(figure->position()).addTo(this);
        $cellLabel("HP", 86, 76, 26, 12).addTo(this);
        $cell(base->parameter().maxHp, 112, 76, 50, 12).addTo(this);
        $cellLabel("MP", 166, 76, 26, 12).addTo(this);
        $cell(base->parameter().maxSp, 192, 76, 50, 12).addTo(this);
    }
    $cellLabel("レベル", 86, 99, 42, 12).addTo(this);
    _tfLevel = $cell("", 128, 99, 84, 12).addTo(this);
    $cell(fmt::format("レベル上限 {}", base->maxLevel()), 216, 90, 88, 9).right().addTo(this);
    _nextExp = $cell("", 200, 103, 104, 9).right().addTo(this);

    // The frame is 2 larger on each side than the meters, which are 214 by 13. The two texts below
    // are added after the meters, so that they lie over them.
    $(make<GaugeFrame>(218, 17)).pos(86, 121).addTo(this);
    _expMeterHelper = $(make<ExpMeterHelper>(13)).pos(88, 123).addTo(this);
    _tfAddExp = $cell("", 190, 120, 110, 9).right().addTo(this);
    _tfMatomeBonus = $cell("", 90, 120, 104, 9).color(UiColors::LIGHT_YELLOW).addTo(this);
}

void StrengthenMaterialChoiceSceneView::refresh(const StrengthenResult& dryRun) {
    const bool isMax = dryRun.isMaxLevel();
    _tfLevel->setText(fmt::format("{} → {}", dryRun.beforeLevel, dryRun.level()));
    // Set for both cases, since the same field serves later dry runs that may no longer reach the
    // highest level.
    $(_nextExp).color(isMax ? UiColors::STRONG_TEXT_COLOR : 0xFFFFFF);
    _nextExp->setText(ExpMeterHelper::missingExpText(dryRun));
    _tfAddExp->setText(isMax ? "MAX " : "経験値 ＋" + DisplayStringUtil::bigNumber(dryRun.addExp));
    _tfMatomeBonus->setText(ExpMeterHelper::bonusText(dryRun));
    _expMeterHelper->refresh(dryRun);
    _labelExpUp->setVisible(!dryRun.base->isTown() &&
                            UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_GATTAI_EXP));
    if (auto* priced = as<PricedButton>(startButton)) priced->setPrice(dryRun.consumeMoney);
    // Goes over all the slots and not only the filled ones; after a shorter choice, the rest would
    // otherwise keep their old materials.
    for (std::size_t i = 0; i < materialButtons.size(); ++i)
        materialButtons[i]->replaceChara(i < dryRun.materials.size() ? dryRun.materials[i] : nullptr);
}

}  // namespace game
