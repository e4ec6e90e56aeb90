/*
 * Drives drawn and native dialogs through a simulated phone and checks which one is on screen,
 * what its buttons report and when the back key is free again. The fixture's callbacks append
 * words to one shared string, so a single comparison proves both which of them ran and in what
 * order. Dialogs take time to open and close, so the tests let the clock run before they look at
 * the outcome.
 */
#include "kestrun/display/button/TransparentTouchQuad.h"
#include "kestrun/display/dialog/Dialogs.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/native/NativeUi.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/core/BackKeyHandler.h"
#include "platform/native/Desktop.h"
#include "platform/native/NativeDialogs.h"
#include "support/orvel/KitTest.h"

namespace kestrun {

class DialogsTest : public KitTest {
protected:
    // The returned callback holds a pointer to the fixture, so it may only run while the test is
    // alive. Each word brings its own trailing space to keep the entries apart.
    DialogCallback note(std::string word) {
        return [this, word] { notes += word; };
    }
    void expectOpen(const std::string& text, const std::string& shotName) {
        phone().wait(0.5);
        EXPECT_TRUE(phone().shows(text)) << phone().describe();
        shot(shotName);
    }

    std::string notes;
};

TEST_F(DialogsTest, ShowsOneAtATimeAndTheLatestNext) {
    Dialogs::alert("おしらせ", "あたらしいステージが開放されました。\n世界地図を見てみましょう。", note("alert "));
    Dialogs::confirm("かくにん", "ほんとうに売却しますか？", note("ok "), note("cancel "));
    // Requested last but shown second: waiting dialogs come up newest first, so the order on
    // screen is alert, navigate, confirm.
    Dialogs::navigate("新作", "くらげの大冒険", "https://example.org/", Texture::fromColor(280, 80, 0xFF4392EE),
                      note("navigate "), note("close "));

    expectOpen("あたらしいステージ", "kit_alert");
    EXPECT_FALSE(phone().shows("かくにん"));
    phone().tap("O K");
    EXPECT_EQ(notes, "") << "not before it has closed";

    expectOpen("くらげの大冒険", "kit_navigate");
    phone().tap("くわしく見る");
    EXPECT_THAT(Desktop::current().openedUrls(), testing::ElementsAre("https://example.org/"));

    expectOpen("かくにん", "kit_confirm");
    phone().tap("キャンセル");
    // A dialog still counts as showing while it closes; its callback has run once that is over.
    EXPECT_TRUE(Dialogs::isShowingDialog());
    advance(0.2);
    EXPECT_FALSE(Dialogs::isShowingDialog());
    EXPECT_EQ(notes, "alert navigate cancel ");
}

TEST_F(DialogsTest, OnlyAModalOneTakesTheTouchesBesideIt) {
    $(make<TransparentTouchQuad>(320, 568)).onPush(note("below ")).addTo(scene());
    for (const bool isModal : {true, false}) {
        Dialogs::alert("", "", note("closed "), {.isModal = isModal});
        advance(0.3);
        // A point in the bottom left corner, on the quad but beside the dialog. The modal round
        // adds just "closed "; the other lets the tap through and adds "below closed ".
        phone().tap({2, 566});
        phone().tap("O K");
        advance(0.3);
    }
    EXPECT_EQ(notes, "closed below closed ");
}

TEST_F(DialogsTest, ACallbackThatThrowsLeavesNoDialogBehind) {
    Dialogs::alert("", "", [] { throw Error("broken"); });
    advance(0.3);
    phone().tap("O K");
    advance(0.3);
    EXPECT_FALSE(Dialogs::isShowingDialog());
    EXPECT_THAT(std::exchange(uncaught, {}), testing::ElementsAre("broken"));
}

TEST_F(DialogsTest, TheBackKeyComesBackOnlyWhenNothingIsUp) {
    const auto alert = NativeUi::showAlert("エラー", "通信できません");
    const auto question = NativeUi::showQuestionDialog("", "もう一度？", "はい", "いいえ");
    // The alert, the question and the icon each keep the back key locked. With two of them gone,
    // the question alone still makes the call return false.
    LoadingIcon::show();

    phone().tap("OK");
    EXPECT_TRUE(alert.isCompleted());
    LoadingIcon::hide();
    EXPECT_FALSE(BackKeyHandler::enableBackKey());

    phone().tap("いいえ");
    EXPECT_FALSE(question.value());
    EXPECT_TRUE(BackKeyHandler::enableBackKey());
}

TEST_F(DialogsTest, ADeviceWithoutNativeDialogsGetsADrawnOneThatAnswersOnce) {
    NativeDialogs::current().supported = false;
    const auto question = NativeUi::showQuestionDialog("かくにん", "もう一度ためしますか？", "はい", "いいえ");
    expectOpen("もう一度", "kit_pseudo_native");

    // Looked up once, before the first tap, because the second one must hit the same spot even if
    // the button is no longer there.
    const Point yes = ScreenText::find("はい")->rect.center();
    for (int taps = 0; taps < 2; ++taps) {
        press(yes);
        release(yes);
        EXPECT_TRUE(question.value());
    }
    LoadingIcon::show();
    LoadingIcon::hide();
    EXPECT_TRUE(BackKeyHandler::enableBackKey()) << "the second tap must not release the key's lock again";
}

}  // namespace kestrun
