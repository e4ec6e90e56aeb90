/*
 * Draws the entries of the fusion menu and handles no pushes itself: the buttons are exposed as
 * fields for the owner to connect. SelectGattaiTypeSceneView stacks seven FusionMenuButtons from
 * the top down. The two other buttons stand apart from that stack, one with its own artwork and a
 * progress gauge, the other a FusionMenuButton with a darker face.
 */
#include "game/scenes/fusion/SelectGattaiTypeSceneView.h"

#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"

namespace game {

FusionMenuButton::FusionMenuButton(const std::string& caption, const std::string& explanation, double height,
                                   const std::vector<TexturePtr>& icons) {
    constexpr double ICON_SIZE = 16;
    face = $face(ButtonFace::GRAY, WIDTH, height).addTo(upSprite());
    // Each icon takes 16 and the row ends with a gap of 4, so three icons reserve 52. Without
    // icons nothing is reserved and the caption is centred over the whole width.
    const double iconRoom = icons.empty() ? 0 : ICON_SIZE * static_cast<double>(icons.size()) + 4;
    const auto label = $label(caption, WIDTH - iconRoom, 22, 15).center().middle().pos(iconRoom, 7).addTo(upSprite());
    // Starts the icons where the centred text starts, less the reserved room, so icons and caption
    // look centred as one group. With one icon and text 100 wide, x is (279.2 - 20 - 100) / 2 =
    // 79.6; the icon ends at 95.6 and the text begins at 99.6.
    double x = (WIDTH - iconRoom - label->textBounds().width) / 2;
    for (const TexturePtr& icon : icons) {
        $icon(icon, ICON_SIZE).pos(x, 10).addTo(upSprite());
        x += ICON_SIZE;
    }
    $label(explanation, WIDTH, height - 30, 10).color(UiColors::CAPTION).center().y(30).addTo(upSprite());
}

// Each call adds another padlock and nothing here takes it off again, so call it once, on a button
// that is to stay locked.
void FusionMenuButton::lock() {
    setIsEnable(false);
    $t(Atlas_component_new::icon_lock0000()).fit(24, 24).adjustPos(10, 0, 24, face->height()).addTo(upSprite());
}

SelectGattaiTypeSceneView::SelectGattaiTypeSceneView() {
    const TexturePtr book = Atlas_component_new::icon_item_book0000();
    double y = 0;
    const auto addEntry = [&](const std::string& caption, const std::string& explanation, double height,
                              const std::vector<TexturePtr>& icons = {}) {
        // Yields the old y and moves y past this entry plus a gap of 7, so the order of the calls
        // is the order on screen. The tops come out at 0, 61, 148, 220, 281, 342 and 403, and y
        // ends at 464, which HEIGHT in the header has to match.
        const double top = std::exchange(y, y + height + 7);
        return $(make<FusionMenuButton>(caption, explanation, height, icons)).y(top).addTo(this);
    };
    MemberListButton_ = addEntry("所持ヒトガタの一覧", "所持しているヒトガタを確認します", 54);
    StrengthenButton_ = addEntry(
        "強化合体",
        "合体をしてヒトガタを強化します。\n素材となるヒトガタの経験値を\n強くしたいヒトガタに分け与えます。", 80);
    EvolutionButton_ = addEntry("進化転職合体", "LVが最大まで上がったヒトガタを\n進化転職させます。", 65);
    SellMemberButton_ = addEntry("ヒトガタを売却する", "不要なヒトガタを売却してゴールドを得ます", 54,
                                 {Atlas_component_new::icon_gold0000()});
    ItemStrengthenButton_ = addEntry("アイテムで強化する", "アイテムを使ってヒトガタを強化します", 54, {book});
    DisassembleMemberButton_ = addEntry("ヒトガタを分解する", "ヒトガタを分解してスキルの書を得ます", 54);
    BookToSeedButton_ =
        addEntry("スキルの書を種と交換する", "1個につき3個の種と交換できます", 54,
                 {book, Atlas_component_new::bordered_arrow0000(), Atlas_component_new::icon_item_seed0000()});
    // Added last so that it is drawn over the entries. The position is fixed: y 110 falls in the
    // strengthen entry, which spans 61 to 141, and has to move if the heights above change.
    finger = $t(Atlas_component_new::finger0000()).pos(228, 110).addTo(this);
}

HighClassJobGauge::HighClassJobGauge(int doneEvolutionNum, const std::string& progress) {
    const auto guageBgExp = addChild(make<HighClassJobGuageBg>());
    const auto guage = addChild(make<GuageHighClassJob>(100, 0));
    guageBgExp->seat(guage);
    guage->refresh(doneEvolutionNum, JobHelper::NEED_JOB_NUM_UNLOCK_HERO);
    $label(progress, 182, 14, 9).center().middle().addTo(this);
}

HighClassJobButton::HighClassJobButton(int doneEvolutionNum) {
    Sprite* sheet = upSprite();
    $face(ButtonFace::DARK, FusionMenuButton::WIDTH, 65).addTo(sheet);
    $label("超上級ジョブ", 80, 14, 9).color(UiColors::CAPTION).pos(9, 3).addTo(sheet);
    $figure(JobHolder::HERO, 2).pos(28, 16).addTo(sheet);
    $label("勇者", 36, 20, 14).color(UiColors::SUPER_STRONG_TEXT_COLOR).pos(53, 19).addTo(sheet);
    $label("と", 20, 20, 14).pos(84, 19).addTo(sheet);
    $figure(JobHolder::KENJA, 2).pos(102, 16).addTo(sheet);
    $label("賢者", 36, 20, 14).color(UiColors::SUPER_STRONG_TEXT_COLOR).pos(127, 19).addTo(sheet);
    $label("を開放しよう!!", 116, 20, 14).pos(158, 19).addTo(sheet);
    // Plain subtraction without a lower limit, so it expects fewer finished jobs than the number
    // needed.
    const std::string progress = fmt::format("あと{}ジョブ", JobHelper::NEED_JOB_NUM_UNLOCK_HERO - doneEvolutionNum);
    $(make<HighClassJobGauge>(doneEvolutionNum, progress)).pos(48, 44).addTo(sheet);
}

// The goal needs a line of its own at y 46, hence the 14 extra units of height; with an empty goal
// the button keeps the usual 54.
SendToTownButton::SendToTownButton(const std::string& nextMokuhyo)
    : FusionMenuButton("ケーウの町にヒトガタを送る", "ヒトガタを送って、町を復興させます",
                       nextMokuhyo.empty() ? 54 : 68) {
    // The base constructor has already made a gray face, so only its texture is exchanged.
    face->setTexture(textureOf(ButtonFace::DARK));
    if (!nextMokuhyo.empty())
        $label(nextMokuhyo, WIDTH, 16, 10).color(UiColors::STRONG_TEXT_COLOR).center().y(46).addTo(upSprite());
}

}  // namespace game
