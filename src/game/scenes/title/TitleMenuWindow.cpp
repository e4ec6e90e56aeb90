/*
 * Fills the title's menu with a column of buttons and holds the steps for giving up the stage in
 * play. Each button carries a function that returns a Future; openOver() hides the menu's
 * contents, awaits that Future and shows them again.
 */
#include "game/scenes/title/TitleMenuWindow.h"

#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/phone/SelfAdUtil.h"
#include "game/scenes/handover/HandOverTasks.h"
#include "game/scenes/menu/ShowConfigWindowTask.h"
#include "game/scenes/menu/ShowOfficialAccountTask.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchievementService.h"
#include "game/ui/Ui.h"
#include "orvel/util/OsUtil.h"

namespace game {
namespace {

Future<> abandonStageInPlay() {
    constexpr int FIRST_STAGE_ID = 1;
    const StageState* state = Progress::stageState();
    // A state without a map event, or one that is on a stage select file, doesn't count as play.
    if (!state || !state->mapEvent || state->mapEvent->isStageSelectFile())
        co_return co_await VelquinUi::showAlert("現在はステージの途中ではありません。");
    // This can be null although a state exists: the player is then in a spot and not in a stage.
    const Stage* stage = state->stage;
    if (!co_await VelquinUi::showQuestion(
            "現在、プレイ中のステージを中断しますか？消費した「救いたさ」は戻ってきません。", "はい", "いいえ"))
        co_return;

    // These refusals come after the question, so only a player who answered yes sees them.
    if (!stage && SituationUtil::disableGiveupAtTitle())
        co_return co_await VelquinUi::showAlert("現在プレイ中のスポットでは、中断をすることはできません。");
    // The first stage can't be given up until it has been cleared once; a replay of it can.
    if (stage && stage->id == FIRST_STAGE_ID && !Progress::hasCleared(FIRST_STAGE_ID))
        co_return co_await VelquinUi::showAlert("現在プレイ中のステージでは、中断をすることはできません。");

    // A stage is ended through the service. A spot has no stage to lose, so its state is simply
    // dropped.
    if (stage) {
        $userData().loseStage();
    } else {
        UserData::current().currentStageState = nullptr;
    }
    // Or the next launch would go back into it.
    $userData().save();
    Toast::show("ステージを中断しました。", 1.6);
}

}  // namespace

TitleMenuWindow::TitleMenuWindow() : FramedWindow(310, 380, "メニュー") {
    const bool hasAchievements = OsUtil::isIos() && $achievement().isSupported();
    // Five buttons start at 55 and end at 55 + 4 × 40.45 + 32 = 248.8. Six start at 40 and end at
    // 274.25, still above the banner at 288.
    if (!hasAchievements) _nextY += 15;

    addButton("データ引き継ぎ", [] { return make<InputCodeTask>($o()->container()->currentScene())->start(); });
    addButton("引き継ぎコードを発行する", [] { return make<GenerateCodeTask>(nullptr)->start(); });
    addButton("プレイ中のステージを中断", abandonStageInPlay);
    addButton("設定", []() -> Future<> { co_await make<ShowConfigWindowTask>()->start(); });
    if (hasAchievements) {
        addButton("達成項目", [] {
            $achievement().showAchievements();
            return Future<>{};
        });
    }
    const auto accounts = addButton("公式アカウント", [] { return make<ShowOfficialAccountTask>()->start(); });
    // The label moves right to make room for the two icons, which reach from 70 to 110.
    accounts->tfLabel->setX(accounts->tfLabel->x() + 22);
    $icon(Atlas_menu::platform_icon_twitter0000(), 18).pos(70, 7).addTo(accounts->upSprite());
    $icon(Atlas_menu::platform_icon_facebook0000(), 18).pos(92, 7).addTo(accounts->upSprite());

    if (const auto banner = SelfAdUtil::createAd($o()->container()->currentScene()->assets()))
        $(banner).pos(15, 288).addTo(this);
}

// An Opener is a plain function pointer, so a lambda passed here can't capture anything.
Ref<TextButton> TitleMenuWindow::addButton(const char* label, Opener open) {
    constexpr double PITCH = 40.45;
    // The button takes the old value and `_nextY` moves on: from 40, the next one stands at 80.45.
    const double y = std::exchange(_nextY, _nextY + PITCH);
    return $(make<TextButton>(ButtonFace::GRAY, label, 280, 32))
        .pos(15, y)
        .onPush(this, [this, open] { openOver(open); })
        .addTo(this);
}

Future<> TitleMenuWindow::openOver(Opener open) {
    setContentsVisible(false);
    sigCovered.dispatch(true);
    co_await open();
    setContentsVisible(true);
    sigCovered.dispatch(false);
}

}  // namespace game
