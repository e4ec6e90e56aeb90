/*
 * Shows the player's clear rank, or a notice that it could not be fetched, and then writes the
 * finished game to the user data. initialize() starts startLoad(), which ends in showMessage() on
 * each of its paths, and saveData() is chained after it. The button back to the title stays
 * disabled until a message is shown.
 */
#include "game/scenes/story/LastScene.h"

#include <fmt/format.h>

#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/FlagId.h"
#include "game/scenes/Scenes.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

Scenes::Provider Scenes::last() {
    return SceneProvider::fromClass<LastScene>();
}

ReturnTitleButton::ReturnTitleButton() : TextButton(ButtonFace::BLUE, "タイトル画面へ戻る", {1.1125, 6, 187.55, 28}) {
    // The touch quad is 40 high against the 28 of the button's face, so a push slightly off the
    // face still counts.
    quad_touchable_area = $area(189.775, 40).addTo(upSprite());
}

LastSceneView::LastSceneView() {
    quad_レイヤー2 = $quad(320, 430, 0x000000).untouchable().addTo(this);
    $label("THE  END", 320, 24, 14).center().y(84).addTo(this);
    $t(Atlas_component_new::split_line0000()).width(120).pos(100, 112).addTo(this);
    ReturnTitleButton_ = $(make<ReturnTitleButton>()).centerX().y(360).addTo(this);
}

Future<> LastScene::load() {
    assets()->enqueue({"font/opening_font.fnt", "font/opening_font.png"});
    return assets()->loadQueueAsync();
}

void LastScene::initialize() {
    _view = addChild(make<LastSceneView>());
    $(_view->ReturnTitleButton_).onPush(this, &LastScene::onPushReturnToTitleButton).get()->setIsEnable(false);
    _messageField =
        $label("", 280, 250, 11).fontName("opening_font").center().middle().leading(6).pos(20, 110).addTo(this);

    // startLoad() catches a failed request itself, so saveData() also runs when no rank came back:
    // the clear does not depend on the network.
    startLoad().then(this, &LastScene::saveData);
    $o()->juggler()->delayCall(0.2, [] {
        GlobalTab::instance()->changeActiveTab(MainScene::HOME_ROOM);
        GlobalTab::instance()->setTouchable(true);
    });
}

void LastScene::finalize() {
    NameImageHolder::dispose();
}

Future<> LastScene::startLoad() {
    constexpr double TIMEOUT_SECONDS = 15;
    // A rank above 0 is already known and is shown at once, without a request or the loading text.
    if (const int rank = UserData::current().clearRank; rank > 0) {
        showResult(rank);
        co_return;
    }

    _messageField->setText("読み込み中…");
    // The loading text pulses between full and half alpha until showMessage() removes the tween.
    juggler()->otween(_messageField, 0.6, Easing::EASE_IN).alpha(0.5).pingPong().play();
    try {
        showResult(co_await $userData().trackClear(TIMEOUT_SECONDS));
    } catch (const std::exception&) {
        displayError();
    }
}

void LastScene::showResult(int rank) {
    showMessage(fmt::format("あなたは{}番めに\nクリアしたプレイヤーです。", rank));
}

void LastScene::displayError() {
    showMessage("クリア順位を取得しようとしましたが、\n通信に失敗しました。");
}

void LastScene::showMessage(const std::string& text) {
    // The pulse has to go before the alpha is set back to 1, or it would go on changing it and
    // leave the message half faded.
    juggler()->removeTweens(_messageField);
    _messageField->setText(text +
                           "\n\n5000人がクリアしたら、\nもう1つのエンディングが見られる\n追加ステージが公開されます。");
    _messageField->setAlpha(1);
    _view->ReturnTitleButton_->setIsEnable(true);
}

void LastScene::saveData() {
    constexpr int LAST_STAGE_ID = 136;
    UserData& record = UserData::current();
    // The stage in play is dropped and the flags are changed in memory first. save() comes last so
    // that it covers them, the clear count and the discarded suspended stage together.
    record.currentStageState = nullptr;
    record.gflags.set(FlagId::SHOWING_ENDING, false);
    record.gflags.set(FlagId::INVISIBLE_MAOU_CASTLE, false);
    record.gflags.set(FlagId::DONE_GAMECLEAR);
    record.addClearStageCount(LAST_STAGE_ID);
    $userData().discardSuspendedStage(LAST_STAGE_ID);
    $userData().save();
}

void LastScene::onPushReturnToTitleButton() {
    $o()->container()->replaceScene(Scenes::title(), make<DravoniFadeTransition>(1.3, 0, 0.1));
}

}  // namespace game
