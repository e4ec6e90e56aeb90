/*
 * Draws a window that explains the course of the game in three numbered steps of two lines each. A
 * line is a list of pieces (plain text, highlighted keywords and icons) that are set side by side
 * by measuring each text as it is placed.
 */
#include "game/scenes/fusion/HintImageGameLoop.h"

#include "game/ui/Ui.h"

namespace game {

HintImageGameLoop::HintImageGameLoop() : FramedWindow(310, 230, "ゲームの流れ", 11) {
    const TexturePtr ball = Atlas_component_new::icon_ball00000();
    const TexturePtr chara = Atlas_component_new::icon_chara0000();
    addStep(1, {Atlas_component_new::icon_land0000(), Keyword{"地上"}, "を冒険して、"},
            {"ステージをクリアし、", ball, Keyword{"命の玉"}, "をゲットしよう。"});
    addStep(2, {"手に入れた", ball, Keyword{"命の玉"}, "に名前をふきこみ、"},
            {chara, Keyword{"ヒトガタ"}, "を作ろう！"});
    addStep(3, {Keyword{"強化合体"}, "をして、", chara, Keyword{"ヒトガタ"}, "を強くするんだ。"},
            {"そして、新たなステージを攻略しよう！"});
}

void HintImageGameLoop::addStep(int number, const std::vector<Piece>& firstLine, const std::vector<Piece>& secondLine) {
    // Steps are 68 apart, so their bands start at 36, 104 and 172.
    const double y = 36 + 68 * (number - 1);
    $quad(18, 40, UiColors::BAND).pos(10, y).addTo(this);
    $label(number, 18, 40, 14).color(UiColors::CAPTION).center().middle().pos(10, y).addTo(this);
    addLine(firstLine, y + 1);
    addLine(secondLine, y + 21);
    // The arrow leads from the step above, so the first has none. Bands are 40 high, which leaves
    // a gap of 28, and y - 14 is its middle: for step 2 the gap runs from 76 to 104 and the arrow
    // is centred at 90.
    if (number > 1)
        $t(Atlas_component_new::bordered_arrow0000())
            .pivotCenter()
            .fit(18, 18)
            .rotation(90)
            .pos(155, y - 14)
            .addTo(this);
}

void HintImageGameLoop::addLine(const std::vector<Piece>& pieces, double y) {
    constexpr double ICON_SIZE = 16;
    constexpr double FONT_SIZE = 12;
    double x = 32;
    for (const Piece& piece : pieces) {
        if (const auto* icon = std::get_if<TexturePtr>(&piece)) {
            $icon(*icon, ICON_SIZE).pos(x + 1, y + 1).addTo(this);
            x += ICON_SIZE;
            continue;
        }
        // Null for plain text. Keyword is a type of its own so that the variant can tell
        // highlighted words from ordinary ones.
        const auto* keyword = std::get_if<Keyword>(&piece);
        const auto words = $label(keyword ? keyword->text : std::get<const char*>(piece), 280, 18, FONT_SIZE)
                               .color(keyword ? 0x99FF99 : 0xFFFFFF)
                               .pos(x, y)
                               .addTo(this);
        // The label's 280 is just spare room. Advancing by the measured width lets the next piece
        // follow directly after the words.
        x += words->textBounds().width;
    }
}

}  // namespace game
