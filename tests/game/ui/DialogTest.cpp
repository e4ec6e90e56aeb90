/*
 * Checks how dialogs, banners, toasts and modal objects come, go and report back, by moving a test
 * screen's clock forward in small steps. A press and the completion of its future are checked
 * apart, since a window may have to leave in between. The tests also look at what stays behind on
 * layers and scenes, and at what happens when a task or its scene is removed early.
 */
#include "game/task/ShowDisplayObjectTask.h"
#include "game/ui/dialog/ImportantToast.h"
#include "game/ui/dialog/VxDialogs.h"
#include "game/ui/dialog/VxNoticeDisplay.h"
#include "platform/text/TextLayout.h"
#include "support/screens/GameScreenTest.h"

namespace game {

using DialogTest = GameScreenTest;

TEST_F(DialogTest, AQuestionGivesItsFirstAnswerOnceItHasLeft) {
    const auto answer = VelquinUi::showQuestion(
        "動画を見て、\n生命の玉をもらいますか？", "見る", "やめる",
        {.strengthenYes = true, .title = "確認", .yesIcon = make<Image>(Atlas_component_new::icon_movie0000())});
    advance(0.3);
    shot("dialog-question");
    const auto* dialog = find<VxQuestionDialog>();
    EXPECT_DOUBLE_EQ(dialog->y(), (ScreenResolutionUtil::bottomY() - dialog->height()) / 2);

    phone().tap("見る");
    // The dialog is already leaving with its first answer, so this late back key must not turn
    // true into false.
    phone().back();
    advance(0.3);
    EXPECT_FALSE(answer.isCompleted());
    EXPECT_TRUE(finish(answer, 0.2));
    EXPECT_EQ($o()->systemLayer()->numChildren(), 0);
}

TEST_F(DialogTest, TheBackKeyClosesTheLaterDialogFirstEvenWhileItDrops) {
    const auto alert = VelquinUi::showAlert("セーブできませんでした。", true, "OK", "エラー");
    const auto question = VelquinUi::showQuestion("セーブできませんでした。", "はい", "いいえ");
    EXPECT_EQ(find<VxAlertDialog>()->height() - find<VxQuestionDialog>()->height(), 24);

    // No time has passed since both dialogs opened, so the question is still dropping. Back
    // answers it with false, and it takes a second press to reach the alert.
    phone().back();
    EXPECT_FALSE(finish(question));
    EXPECT_FALSE(alert.isCompleted());
    shot("dialog-alert");
    phone().back();
    finish(alert);
}

TEST_F(DialogTest, AnUndimmedAlertStillShieldsTheScreen) {
    int pushes = 0;
    const auto button = $(make<SmallTextButton>()).onPush(&owner, [&] { ++pushes; }).addTo(scene());
    const auto alert = VelquinUi::showAlert("確認", false);
    advance(0.3);
    // This tap must stop at the alert although nothing is dimmed; the one push counted comes from
    // the tap after it has closed.
    tap(button);
    phone().tap("OK");
    finish(alert);
    tap(button);
    EXPECT_EQ(pushes, 1);
}

TEST_F(DialogTest, BannersAndToastsLeaveByThemselves) {
    struct HeaderScene : RpgVelquinBaseScene {
        bool globalHeaderVisible() const override { return true; }
    };
    const auto simple = VelquinUi::notice("町がにぎやかになった");
    // The first banner has to outlive this change of scene, as both are measured together below.
    enter<HeaderScene>();
    const auto titled = VelquinUi::notice("新しいステージが追加されました", "修行の道",
                                          make<Image>(Atlas_component_new::icon_sword0000()), 14);
    VelquinUi::toast("古い知らせ", 0.2);
    VelquinUi::toast("クリスタルがたりません", 1.5);
    advance(0.5);
    shot("dialog-banners");
    EXPECT_EQ(find<VxNoticeDisplay>()->y() - find<VxSimpleNoticeDisplay>()->y(), 35);
    EXPECT_EQ(findAll<ImportantToast>().size(), 1);
    const TextField& toastText = *find<ImportantToast>()->tfExplain;
    EXPECT_EQ((std::array{toastText.y(), toastText.width(), toastText.height()}), (std::array{2.25, 288.5, 32.5}));
    // However long, the text keeps its size.
    const auto longToast = make<ImportantToast>(
        "アルティメットドラゴンナイトが99になりました。おめでとうございます！つぎのステージでも、がんばりましょう！",
        1);
    EXPECT_EQ(longToast->tfExplain->layout().fontSize(), 12);

    // With the 0.5 s above, 3.4 s have passed: the simple banner is over, while the titled one may
    // take up to 0.3 s more.
    advance(2.9);
    EXPECT_TRUE(simple.isCompleted());
    EXPECT_FALSE(titled.isCompleted());
    finish(titled, 0.3);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

class ShowObjectTest : public GameScreenTest {
protected:
    struct Signboard : FramedWindow {
        Signboard() : FramedWindow(290, 120, "ヒント") { addMessage("名前しだいで、ジョブが変わる。", CONTENT_TOP); }
    };

    const Ref<ShowDisplayObjectTask> task = ShowDisplayObjectTask::of<Signboard>(scene());
};

TEST_F(ShowObjectTest, TheObjectDropsInAfterTheBackdropAndLeavesOnTheBackKey) {
    task->hideToBottom = false;
    const auto done = task->start();
    EXPECT_FALSE(find<Signboard>());
    advance(0.55);
    shot("modal-object");
    // Held strongly because its place is read again after it has left: at y -164 its height of 120
    // ends at -44, above the screen.
    const Ref<Signboard> window = find<Signboard>();
    EXPECT_EQ(window->position(), (Point{15, 155}));
    EXPECT_EQ(find<ReturnButtonShortFx>()->y(), 285);

    phone().back();
    EXPECT_FALSE(find<ReturnButtonShortFx>());
    advance(0.35);
    EXPECT_EQ(window->y(), -164);
    EXPECT_FALSE(done.isCompleted());
    finish(done, 0.15);
    EXPECT_EQ(scene()->numChildren(), 0);
}

TEST_F(ShowObjectTest, AnOkButtonIgnoresTheBackKeyAndRemovingAfterItsPushStillCompletes) {
    task->isOkButton = true;
    task->darkAlpha = 0;
    const auto done = task->start();
    advance(0.4);
    // The key is swallowed while the popup is up: it neither closes it nor reaches what lies below.
    EXPECT_TRUE(BackKeyHandler::handle());
    advance(0.4);
    EXPECT_FALSE(done.isCompleted());
    phone().tap("OK");
    // The push has already given the answer, so removing the task clears the scene at once and the
    // future still completes.
    task->remove();
    EXPECT_EQ(scene()->numChildren(), 0);
    finish(done);
}

TEST_F(ShowObjectTest, RemovingItBeforeThePushEndsItWithoutAnAnswer) {
    const auto done = task->start();
    frame();
    task->remove();
    advance(1);
    EXPECT_EQ(scene()->numChildren(), 0);
    // Without a push there is no answer to give, so code that waits on this future does not go on.
    EXPECT_FALSE(done.isCompleted());
}

TEST_F(DialogTest, AStepGoesWithTheSceneThatItDrawsIn) {
    // Held weakly so that the test does not keep the task alive itself: it must last while its
    // scene is shown and be gone soon after the pop.
    const WeakRef<ShowDisplayObjectTask> task =
        make<ShowDisplayObjectTask>(make<FramedWindow>(100, 100), enter<RpgVelquinBaseScene>());
    task->start();
    advance(0.6);
    ASSERT_TRUE(task);
    finish($o()->container()->popScene());
    advance(0.1);
    EXPECT_FALSE(task);
}

TEST_F(DialogTest, ACancelButtonInALockedWindowSwallowsOnePressAndAnswersAgainOnlyOnceAddedAgain) {
    int pushes = 0;
    const auto window = $(make<FramedWindow>(200, 100)).untouchable().addTo(scene());
    $(make<MiniButtonCancel2>()).onPush(&owner, [&] { ++pushes; }).addTo(window);
    // The locked window makes this press do nothing, yet it uses up the button. Unlocking alone
    // does not bring the button back; taking the window off the scene and adding it again does.
    phone().back();
    EXPECT_EQ(pushes, 0);
    window->setTouchable(true);
    phone().back();
    EXPECT_EQ(pushes, 0);
    window->removeFromParent();
    scene()->addChild(window);
    phone().back();
    EXPECT_EQ(pushes, 1);
}

}  // namespace game
