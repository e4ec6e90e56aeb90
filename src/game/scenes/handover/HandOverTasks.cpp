/*
 * Moves a game between devices: one task uploads the data and shows a code, the other takes a
 * code, downloads and closes the app. Both start with begin, which darkens the screen and drops a
 * window in, and then wait in choose for one of two pushes. After that cancel takes window and
 * backdrop away together, while sink removes only the window and keeps the backdrop for the next
 * step. Each way out of a task therefore has to deal with the backdrop itself, except the one that
 * exits the app.
 */
#include "game/scenes/handover/HandOverTasks.h"

#include "game/model/member/Member.h"
#include "game/scenes/handover/HandOverWindows.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/util/FutureUtil.h"
#include "kestrun/wobbix/display/LoadingIcon.h"
#include "orvel/wobbix/model/JsonRpcError.h"
#include "platform/host/NativeApplication.h"

namespace game {
namespace {

// Up to this rank a game is replaced without a question; from rank 4 on the player is asked.
constexpr int HIGHEST_RANK_NOT_MISSED = 3;
constexpr double SECONDS_UNTIL_EXIT = 7;

/// A download that got no answer says so: its code may well be good, and this device may still take it.
std::string downloadFailureText(const Failure& failure) {
    const auto* error = failure.as<JsonRpcError>();
    if (error && error->isUnanswered())
        return "引き継ぎしようとしましたが、\n通信に失敗しました。\n通信環境を確かめて、\nもう一度お試しください。";
    return "引き継ぎコードが無効なコードです。";
}

Future<bool> confirmLosingThisGame() {
    const UserData& record = UserData::current();
    if (record.rank() <= HIGHEST_RANK_NOT_MISSED) return Futures::success(true);

    const MemberList members = record.getAllMembersAsVector();
    double levels = 0;
    for (const MemberPtr& member : members) levels += member->level;
    // Rounded to one decimal: levels 10, 11 and 11 give 10.666, then 107 after scaling and
    // rounding, and so 10.7. Without members the division is left out.
    const double averageLevel = members.empty() ? 0 : roundHalfUp(levels / members.size() * 10) / 10;
    const std::string question = fmt::format(
        "この端末にはプレイ中のデータがあります。\n・魂ランク: {}\n・ヒトガタ数: {}\n・平均レベル: {}\n\n"
        "引き継ぎすると、このデータは失われますがよろしいですか？",
        record.rank(), members.size(), numberToString(averageLevel));
    return VelquinUi::showQuestion(question, "はい", "いいえ", {.bgDark = false, .title = "確認"});
}

}  // namespace

Future<> HandOverTask::begin(DisplayObject* window) {
    const Future<> darkened = fadeInBackdrop(0.5, MOVE_SECONDS, Cover::WHOLE_SCREEN);
    BackKeyHandler::swallowBackKey(backdrop());  // It would close the menu below.
    return Futures::parallel(darkened, dropInWindow(window));
}

Future<> HandOverTask::dropInWindow(DisplayObject* window) {
    return dropIn(window, {.x = WINDOW_X, .from = aboveScreenFor(190), .to = WINDOW_Y, .locked = true});
}

Future<> HandOverTask::cancel(Ref<DisplayObject> window) {
    return Futures::parallel(fadeOutBackdrop(MOVE_SECONDS),
                             liftOut(window, {.to = aboveScreenFor(190), .seconds = MOVE_SECONDS}));
}

// The parameter is a Ref held by the coroutine, so the window stays alive until it has dropped out
// and is dismissed.
Future<> HandOverTask::sink(Ref<DisplayObject> window) {
    co_await dropOut(window, {.to = ScreenResolutionUtil::bottomY(), .seconds = MOVE_SECONDS});
    dismiss(window);
}

// Does not wait for the fade, so the task can end at once. The quad removes itself when the fade
// is over.
void HandOverTask::leaveBackdrop() {
    Quad* dark = backdrop();
    leaveBehind(dark);
    fadeTo(dark, 0, MOVE_SECONDS).then(dark, [dark] { dark->removeFromParent(true); });
}

// Answers with whichever future completes first: true for confirmed, false for cancelled. The
// window stops taking touches at that moment, and a later completion of the other future is
// ignored, since a completer takes only one value.
Future<bool> HandOverTask::choose(Ref<DisplayObject> window, Future<> confirmed, Future<> cancelled) {
    const Completer<bool> choice;
    for (const auto& [pushed, value] : {std::pair{confirmed, true}, {cancelled, false}}) {
        pushed.then(this, [choice, window, value] {
            window->setTouchable(false);
            if (!choice.isCompleted()) choice.complete(value);
        });
    }
    return choice.future();
}

Future<> GenerateCodeTask::run() {
    const auto window = make<GenerateUserDataCodeWindowView>();
    co_await begin(window);
    const bool issues = co_await choose(window, Futures::next(window->GenerateButton_->sigPush),
                                        Futures::next(window->MiniButtonCancel2_->sigPush));
    if (!issues) co_return co_await cancel(window);

    const Future<std::string> code = LoadingIcon::during($userData().uploadUserData(/*withCode=*/true));
    // Waits for the end of the upload and gives a failure as false. The code's value may be read
    // only after true.
    const bool isIssued = co_await FutureUtil::succeeds(code);
    co_await sink(window);
    if (isIssued) {
        co_await Futures::delayed(0.2);
        co_await showCode(code.value());
    } else {
        Toast::show("コードの発行に失敗しました", 1.8);
        // The window has sunk but the backdrop is still there; on success showCode fades it out
        // instead.
        co_await fadeOutBackdrop(MOVE_SECONDS);
    }
}

Future<> GenerateCodeTask::showCode(std::string code) {
    const auto window = make<CompleteGenerateWindow>(code);
    const auto returnButton = make<ReturnButtonFix>();
    // Not awaited, so the window and the return button come in together.
    dropInWindow(window);
    riseIn(returnButton, {.x = 10, .from = ScreenResolutionUtil::bottomY(), .to = 335, .locked = true});
    closeOn(returnButton->sigPush);
    co_await answer();
    dismiss(returnButton);
    co_await Futures::parallel(sink(window), fadeOutBackdrop(MOVE_SECONDS));
}

Future<> InputCodeTask::run() {
    const auto window = make<InputCodeWindow>();
    co_await begin(window);
    window->refreshStageText();
    // Kept under a name because it is read again for the download. Its value is there by then, as
    // choose answers true only once it has completed.
    const Future<std::string> typed = Futures::next(window->sigComplete);
    if (!co_await choose(window, typed, Futures::next(window->sigCancel))) co_return co_await cancel(window);

    co_await sink(window);
    co_await Futures::delayed(0.3);
    if (co_await confirmLosingThisGame()) {
        const Future<> download = LoadingIcon::during($userData().downloadUserData(typed.value()));
        // Success returns here and skips leaveBackdrop, so the screen stays dark until the app
        // exits. A refusal or a failed download ends the task below, with this device's game still
        // running.
        if (co_await FutureUtil::succeeds(download)) co_return co_await closeApp();
        co_await VelquinUi::showAlert(downloadFailureText(download.failure()), /*bgDark=*/false, "OK", "エラー");
    }
    leaveBackdrop();
}

Future<> InputCodeTask::closeApp() {
    const auto window = make<FramedWindow>(290, 104, "引き継ぎ完了");
    window->addMessage("データの引き継ぎが完了しました。\nアプリを終了するので\n再起動してください。", 36, 13,
                       HAlign::CENTER);
    dropIn(window, {.x = WINDOW_X, .from = aboveScreenFor(100), .to = 175});
    // Counted from the start of the drop, which is not awaited.
    co_await Futures::delayed(SECONDS_UNTIL_EXIT);
    NativeApplication::current().exit();
    // The window offers no button that gives an answer. Waiting here keeps the task from
    // finishing, and the old game from going on, should the exit take a moment.
    co_await answer();
}

}  // namespace game
