/*
 * Builds a window with the stage's progress, an explanation and three buttons in two sections. The
 * buttons do no more than dispatch their signals: neither charging the price, playing the video
 * nor closing the window happens here.
 */
#include "game/view/stage/IntermissionStageWindow.h"

#include "game/model/stage/Stage.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

IntermissionStageWindow::IntermissionStageWindow(const Stage& stage, int floorIndex, int price)
    : FramedWindow(290, 330) {
    constexpr int PRICE_OF_A_VIDEO = 10;
    $cell(stage.name, PADDING, 10, 266, 13).addTo(this);
    $cellLabel("現在のフロア", PADDING, 32, 68, 10).addTo(this);
    // The index counts from 0: index 2 of 10 floors reads "3F / 10F".
    $cell(fmt::format("{}F / {}F", floorIndex + 1, stage.totalFloor()), 82, 32, 100, 10).addTo(this);
    $quad(266, 78, UiColors::BAND).pos(PADDING, 55).addTo(this);
    $label(
        "ステージの最後まで行かずに一旦、地上に戻ることが\nできます。地上へ戻ると発見したアイテムとお金を\n"
        "もちかえり入手することができます。\nまた次回は、次のフロアからHP・MP全快の状態で\n再開できます。",
        250, 78, 9)
        .middle()
        .pos(22, 55)
        .addTo(this);

    addSection("地上へ戻る", 143);
    addChoice(ButtonFace::GRAY, fmt::format("{} で地上へ戻る", price), 171, sigReturnLandByCrystal)
        ->addIcon(Atlas_component_new::icon_crystal0000());
    const auto byVideo = addChoice(ButtonFace::YELLOW, "動画広告を見て、地上へ戻る", 211, sigReturnLandByAdMovie);
    byVideo->addIcon(Atlas_component_new::icon_movie0000());
    // The video stands in for one exact price. At 10 the button works, while at 5 or 20 it is
    // shown disabled.
    byVideo->setIsEnable(price == PRICE_OF_A_VIDEO);
    addSection("先に進む", 254);
    addChoice(ButtonFace::GRAY, "このまま次のフロアへ進む", 283, sigNextFloor);
}

// The strip goes in first so that the heading lies on top of it.
void IntermissionStageWindow::addSection(const std::string& heading, double y) {
    $strip(width(), y, CELL_HEIGHT).addTo(this);
    $cellLabel(heading, PADDING, y, 180, 10).addTo(this);
}

Ref<TextButton> IntermissionStageWindow::addChoice(ButtonFace face, const std::string& label, double y,
                                                   Signal<>& signal) {
    // The handler keeps a reference to the signal, not a copy, so the signal must live as long as
    // the button.
    return $(make<TextButton>(face, label, 210, 31, 12))
        .pos(40, y)
        .onPush(this, [&signal] { signal.dispatch(); })
        .addTo(this);
}

}  // namespace game
