/*
 * Asks for a score with a row of stars and builds the shared layout of the thanks windows. The
 * chosen score lives in curScore: choose sets it, tintStars colours the row from it, and onSubmit
 * sends it out through sigComplete.
 */
#include "game/view/popup/RateWindowViews.h"

#include "game/ui/Ui.h"

namespace game {

FirstRateWindow::FirstRateWindow() : FramedWindow(290, 170, "このアプリを評価", 11) {
    tfMessage = $label("ミョルネ勇者を遊んで頂き、ありがとうございます。\n5点満点でこのゲームは何点だと思いますか？",
                       274, 38, 11)
                    .center()
                    .middle()
                    .pos(8, 29)
                    .addTo(this);
    // Every star must exist before tintStars runs, as it reads all TOP_SCORE entries with at(),
    // which throws on a missing one.
    for (int score = 1; score <= TOP_SCORE; ++score) addStar(score);
    tintStars();
    tfScore = $label("ー", 60, 20, 13).center().middle().pos(115, 100).addTo(this);
    addButtonRow({MiniButtonCancel2_, SubmitButton_});
    MiniButtonCancel2_->sigPush.add(this, [this] { sigCancel.dispatch(); });
    SubmitButton_->sigPush.add(this, &FirstRateWindow::onSubmit);
}

void FirstRateWindow::addStar(int score) {
    // Score 1 is index 0 at x 73, and score 5 is index 4 at x 73 + 120 = 193.
    const int index = score - 1;
    const auto star = $btn(Atlas_component_new::icon_star0000(), fmt::format("btn{}", index), {.right = 3, .left = 3})
                          .pos(73 + 30 * index, 73)
                          .data(score)
                          .onRButtonTouch(this, [this, score] { choose(score); })
                          .addTo(this);
    star->colorWhenDown = 0xFFFFFF;
    // A button is white after any press, also after one that slid off it.
    star->signals().touch.add(this, [this](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::ENDED) tintStars();
    });
    starButtons.push_back(star);
}

void FirstRateWindow::choose(int score) {
    curScore = score;
    tfScore->setText(fmt::format("{}点", score));
    tintStars();
}

void FirstRateWindow::tintStars() {
    // A score of 3 leaves indexes 0 to 2 white and greys 3 and 4. The initial -1 greys the whole
    // row, since no index is below it.
    for (int index = 0; index < TOP_SCORE; ++index)
        starButtons.at(index)->mBackground()->setColor(index < curScore ? 0xFFFFFF : 0x666666);
}

void FirstRateWindow::onSubmit() {
    // Without a choice curScore is still -1, so the player gets a toast and no signal goes out.
    if (curScore > 0) return sigComplete.dispatch(curScore);
    Toast::show("点数を選んでください", 1.5);
}

// Only places the message and the buttons. No push handler is attached here, so whoever opens the
// window connects both.
RateThanksWindowView::RateThanksWindowView(const std::string& message, const std::string& buttonLabel)
    : FramedWindow(290, 150), pageButton(make<ShortOkButton2>(buttonLabel, 12)) {
    tfMessage = $label(message, 266, 88, 12).center().middle().pos(PADDING, PADDING).addTo(this);
    addButtonRow({MiniButtonCancel2_, pageButton});
}

}  // namespace game
