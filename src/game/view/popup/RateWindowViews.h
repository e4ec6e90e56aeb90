/*
 * Declares the window that asks for a score from 1 to TOP_SCORE, and two thanks windows that
 * differ only in their message and button label. The first reports its outcome through sigComplete
 * or sigCancel and does not itself choose which thanks window comes next.
 */
#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
#include "kestrun/display/button/ImageButton.h"

namespace game {

/// Five stars to choose a score with.
class FirstRateWindow : public FramedWindow {
public:
    static constexpr int TOP_SCORE = 5;

    FirstRateWindow();

    /// -1 until a star is chosen.
    int curScore = -1;
    Ref<TextField> tfMessage;
    // Kept in order of score: index 0 is score 1. The tinting relies on this.
    std::vector<Ref<ImageButton>> starButtons;
    Ref<TextField> tfScore;
    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    const Ref<ShortOkButton2> SubmitButton_ = make<ShortOkButton2>("送信する", 12);
    // Carries the chosen score, from 1 to TOP_SCORE, and is not dispatched before a star is
    // chosen.
    Signal<int> sigComplete;
    Signal<> sigCancel;

private:
    void addStar(int score);
    void choose(int score);
    void tintStars();
    void onSubmit();
};

class RateThanksWindowView : public FramedWindow {
public:
    Ref<TextField> tfMessage;
    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    // Made in the constructor's initialiser list, because it is const and its label comes from the
    // subclass.
    const Ref<ShortOkButton2> pageButton;

protected:
    RateThanksWindowView(const std::string& message, const std::string& buttonLabel);
};

class FiveScoreRateWindowView : public RateThanksWindowView {
public:
    FiveScoreRateWindowView()
        : RateThanksWindowView(
              "5点の評価、ありがとうございます。\n\n"
              "ストアにもレビューを書いて頂けると\n"
              "開発スタッフ一同、嬉しく思います。",
              "レビューを書く") {}
};

class LowScoreRateWindowView : public RateThanksWindowView {
public:
    LowScoreRateWindowView()
        : RateThanksWindowView(
              "評価、ありがとうございます。\n\n"
              "ご意見・ご要望がありましたら、\n"
              "以下からお寄せ頂けますと 嬉しく思います。",
              "意見・要望を送る") {}
};

}  // namespace game
