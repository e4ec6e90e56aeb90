/*
 * Assembles the strips, captions, counters and badges that stand above or on lists and buttons.
 * Most texts are made without a size and then get their exact box through `placeText`. Children
 * are drawn in the order they are added, so backgrounds come first, and the parts of a base class
 * or an in-class initializer lie below what a constructor adds.
 */
#include "game/view/ui/Headers.h"

#include "game/assets/Atlases.h"
#include "game/util/ScreenResolutionUtil.h"

namespace game {

namespace {

/// The builder drops the fractions of a box.
Ref<TextField> placeText(const TextFieldBuilder& text, const Rectangle& box, Sprite* parent) {
    return $(text.toTextField()).rect(box).addTo(parent);
}

TextFieldBuilder $line(const std::string& text, double fontSize) {
    return $label(text, 0, 0, fontSize);
}

}  // namespace

void HeaderBg::darken() {
    quad_fill->setColor(UiColors::BAND);
    quad_hilight->setColor(0xEEC155);
}

HintHeaderView::HintHeaderView(const std::string& title) {
    // The strip sits 12 units higher than this view, so its 35 unit fill ends at y 23, just below
    // the 22 unit title.
    HeaderBg_->darken();
    tfMessage = $label(title, 303.525, 22, 12).middle().autoScale().pos(8, 0).addTo(this);
    setY(-ScreenResolutionUtil::offsetY());
}

HintCaption::HintCaption() {
    quad_レイヤー1 = $quad(294, 19, 0x000000).untouchable().addTo(this);
    tfCaption = placeText($line("ステータス", 12).color(UiColors::CAPTION), {7.925, -0.075, 131.85, 28}, this);
}

CaptionBar::CaptionBar(const std::string& text) {
    quad_bg = $quad(180, 8.5, 0x6A5AE0).y(8).untouchable().addTo(this);
    // Corners 1 and 3 are the right ones; with no alpha there, the band fades out from left to
    // right.
    for (const int rightCorner : {1, 3}) quad_bg->setVertexAlpha(rightCorner, 0);
    tfText = placeText($line(text, 12).color(0xFFFF66), {2.95, -2, 171.35, 28}, this);
}

MemberNumPart::MemberNumPart() {
    // The three quads overlap to make a bevel: the white one shows as a line at the right and
    // bottom, the grey one at the top and left, and the gradient fills the rest.
    quad_レイヤー4 = $quad(137, 21, 0xFFFFFF).pos(-3, -3).untouchable().addTo(this);
    quad_レイヤー3 = $quad(136, 20, 0x949494).pos(-3, -3).untouchable().addTo(this);
    quad_レイヤー2 = $gradation(135, 19, 0x464646, 0x000000).pos(-2, -2).addTo(this);
    labelChara = placeText($line("キャラ数", 12).color(0xFFFF99).middle(), {1.5, -3, 52, 21}, this);
    tfCur = placeText($line("999", 12).right().middle(), {47.75, -3, 38, 21}, this);
    tfLimit = placeText($line("999", 12).right().middle(), {87.975, -3, 38, 21}, this);
    tfSlash = placeText($line("/", 12).center().middle(), {85.25, -3, 12.975, 21}, this);
    MaxLevelUpButton_ = $(make<MaxLevelUpButton>()).pos(136.85, -2.5).addTo(this);
}

ChoiceStrengthenMaterialsHeaderView::ChoiceStrengthenMaterialsHeaderView() {
    quad_guage_border3 = $quad(218, 14, 0xAFAFAF).pos(6, 18).untouchable().addTo(this);
    quad_guage_border2 = $quad(217, 13, 0x6C6C6C).pos(6, 18).untouchable().addTo(this);
    quad_guage_border1 = $quad(216, 12, 0x000000).pos(7, 19).untouchable().addTo(this);
    quad_guage_bg = $quad(214, 10, 0x3E3E3E).pos(8, 20).addTo(this);
    // This has to be the first child after the track, since the meters are inserted right below
    // it: they then cover the track but none of the texts.
    labelLevel = placeText($line("レベル", 10).color(UiColors::LIGHT_YELLOW), {5.025, 1, 36, 16}, this);
    tfCurLevel = placeText($line("26", 10), {41.725, 1, 19, 16}, this);
    tfAfterLevel = placeText($line("26", 10), {75.8, 1, 42, 16}, this);
    // This field holds the arrow between the two levels, not a level; its box fills the gap from
    // 61.125 to 75.125.
    tfLevel = placeText($line("→", 10), {61.125, 1, 14, 16}, this);
    nextExp = placeText($line("あと 9999999999", 9).right(), {118.2, 1.75, 104.75, 15}, this);
    // The box spans y 17 to 33 and so lies across the track at 20 to 30; added earlier, the text
    // would be covered by it.
    tfAddExp = placeText($line("経験値 ＋12500", 9).right().middle(), {96.45, 17, 123.5, 16}, this);
    tfMatomeBonus = placeText($line("まとめてボーナス×1.5", 9).color(0xFFFF66).middle(), {10, 21.5, 123.5, 9}, this);
}

Badge::Badge(int count) {
    badge_bg = $t(Atlas_component_new::badge_bg0000()).addTo(this);
    // The box stays the same for any count, so a long number is scaled down instead of growing
    // past the badge.
    tfNum = placeText($number(count, 0, 0, 9).center().middle().autoScale(), {0.5, 0, 17, 17.5}, this);
}

}  // namespace game
