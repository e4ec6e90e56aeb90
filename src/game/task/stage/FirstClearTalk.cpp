/*
 * Plays a short talk in which the player is given one item, and answers with the home room as the
 * scene to go to next.
 */
#include "game/scenes/map/MapEventScene.h"
#include "game/service/UserDataService.h"
#include "game/ui/VelquinUi.h"
#include "game/ui/message/UiManager.h"

namespace game {

Future<MainScene> playFirstClearTalk(MapEventScene* scene) {
    constexpr int FIRST_CRYSTAL_BALL = 5;
    const Ref<UiManager> ui = scene->uiManager;
    // Takes its own reference to the UiManager and puts the speaker's name above each line.
    const auto say = [ui](const std::string& line) {
        return ui->showMessageWithFace(FaceId::PIRUKE_NORMAL, "[ぺけろん]\n" + line);
    };
    scene->map->setTouchable(false);
    co_await say("そういえば、さっき\n水晶玉みたいなものを\n見つけたぴるけよ。");

    // The item is added and the save is started before its window opens, so what the window
    // announces already belongs to the player.
    UserData::current().addItem(FIRST_CRYSTAL_BALL, 1);
    Runtime::current().guarded([] { $userData().save(); });
    ui->showFace(FaceId::PIRUKE_NORMAL);
    co_await VelquinUi::showGetItemWindow(Item::create(FIRST_CRYSTAL_BALL, 1));

    co_await say("玉を見つけたら天国に\n持ってくるようにって\nクラゲぴるけに言われてたの。");
    co_await say("一度、天国に戻ってみたらどうかにゃあ？");
    co_return MainScene::HOME_ROOM;
}

}  // namespace game
