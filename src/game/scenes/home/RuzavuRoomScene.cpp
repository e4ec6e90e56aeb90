/*
 * Loads and assembles the home room, and chooses what happens whenever it becomes active. Loading
 * prepares the assets, initialize builds the view and may prepare an opening task, and onActive
 * starts that task or turns to the tutorial, a requested creation, or notices and offers. The flag
 * _zoomed links this to the creation: while it is set, the header and tab are hidden and no offer
 * appears.
 */
#include "game/scenes/home/RuzavuRoomScene.h"

#include "game/assets/HomeAssets.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/item/CrystalBall.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/home/RoomPrompts.h"
#include "game/scenes/home/input/RandomNameHelper.h"
#include "game/scenes/home/phases/OpeningHelper.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/task/popup/LuckyBonusTasks.h"
#include "game/task/popup/PresentBallWindowTask.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"
#include "game/ui/widget/BobbingFinger.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Scenes::Provider Scenes::homeRoom(HomeRoomData data) {
    return SceneProvider::fromClass<RuzavuRoomScene>(data);
}

Future<> RuzavuRoomScene::load() {
    // Names are prepared only if the player has random names switched on; otherwise an empty
    // future takes the slot in the parallel wait below.
    const Future<> names = UserData::current().enableRandomName ? RandomNameHelper::prepareOverFrames() : Future<>();
    ruzavuUi = make<RuzavuUi>(this);
    assets()->enqueue({"img/shining.png", "sound/bgm_drumroll.mp3"});
    enqueueShowAssets();
    // Loaded only when the menu atlas is not there yet. finalize disposes the room's atlas but
    // leaves this one.
    const Future<> background = Atlas_menu::assets() ? Future<>() : Future<>(Atlas_menu::load());
    return Futures::parallel(TransitionSceneUtil::initializeWithHome(), assets()->loadQueueAsync(), ruzavuUi->load(),
                             Atlas_ruzavu_room::load(), background, names);
}

void RuzavuRoomScene::initialize() {
    // A phase that cannot be played is dropped from _data as well, because globalHeaderVisible
    // reads it there. The room then opens as an ordinary one, with phase 0.
    if (_data.openingPhase && OpeningHelper::skipIfImpossible(*_data.openingPhase)) _data.openingPhase.reset();
    openingPhase = _data.openingPhase.value_or(0);

    view = addChild(make<RuzavuRoomSceneView>());
    view->shining_ball->setVisible(false);
    view->btnPlease->sigPush.add(this, &RuzavuRoomScene::onStartVelquin);
    refreshBall();
    ruzavuUi->createAndAddRuzavu(view, 1);
    charaContainer = $(make<Sprite>()).untouchable().addTo(this);
    sideButtons = addChild(make<RoomSideButtons>());
    // Until this has run, uiManager and _uiContainer are null.
    $o()->juggler()->delayCall(this, 0.2, &RuzavuRoomScene::addUiManager);

    if (const Ref<OpeningBaseTask> task = OpeningHelper::getOpeningTask(openingPhase, this)) {
        // Only prepared here. onActive starts it, once the room is in use.
        task->initialize();
        _openingTask = task;
    }
    // An opening phase begins without the room's music.
    if (openingPhase == 0) OSoundManager::instance().playBgmLoop(HomeAssets::instance()->bgmVelquin());
    sigActive.add(this, &RuzavuRoomScene::onActive);
}

void RuzavuRoomScene::finalize() {
    Atlas_ruzavu_room::dispose();
    ruzavuUi->dispose();
    // The container hangs on the top layer and not in this scene, so it would outlive the room. It
    // is null if the room closes within its first 0.2 s.
    if (_uiContainer) _uiContainer->removeFromParent();
    sideButtons->stopRollers();
}

bool RuzavuRoomScene::globalHeaderVisible() const {
    // Phases 1 and 2 hide the header, and phase 3 shows it again. Without a phase only the zoom
    // hides it.
    return !_zoomed && (!_data.openingPhase || *_data.openingPhase > 2);
}

bool RuzavuRoomScene::globalTabVisible() const {
    return !TutorialHelper::isNowTreasureBoxTutorial() && globalHeaderVisible();
}

void RuzavuRoomScene::addUiManager() {
    _uiContainer = $o()->topLayer()->addChild(make<Sprite>());
    uiManager = make<UiManager>(_uiContainer);
}

void RuzavuRoomScene::refreshBall() {
    const UserData& record = UserData::current();
    view->ball->setTexture(Atlas_ruzavu_room::frame(CrystalBall::getBallFrame(record.currentCrystalBallId)));
    // Holding none of the chosen ball hides the picture, though the choice itself stays.
    view->ball->setVisible(record.getItemNum(CrystalBall::getItemId(record.currentCrystalBallId)) > 0);
}

void RuzavuRoomScene::showTreasureBoxFinger() {
    // onActive may come here several times during the tutorial, and one finger is enough.
    if (_finger) return;
    const Point button = sideButtons->treasureBoxButton->position();
    _finger = addChild(make<BobbingFinger>(button.x - 12, button.y + 6, BobbingFinger::DOWN));
}

void RuzavuRoomScene::onActive() {
    // The tutorial step may have ended while another scene was on top, so its finger is cleared
    // first.
    if (_finger && !TutorialStatus::current().treasureBox) std::exchange(_finger, nullptr)->removeFromParent();

    if (_openingTask) {
        // A reward video may interrupt a phase, which then must not begin again.
        if (!std::exchange(_isOpeningTaskStarted, true))
            _openingTask->start().then(this, [this] { _openingTask = nullptr; });
    } else if (TutorialStatus::current().treasureBox) {
        showTreasureBoxFinger();
    } else if (std::exchange(_data.push_velquin, false)) {
        // The request is cleared as it is read, so coming back to the room later does not open the
        // input again.
        onStartVelquin();
    } else {
        noticeAndPrompt();
    }
    sideButtons->refreshTreasureBoxBadge();
}

Future<> RuzavuRoomScene::noticeAndPrompt() {
    co_await NoticeManager::startNotice();
    // The player may have begun a creature meanwhile.
    if (_zoomed) co_return;

    // Asked only after the test above, because taking a prompt starts the five-minute pause even
    // if nothing were shown.
    const RoomPrompt prompt = RoomPrompts::takeDue();
    if (prompt == RoomPrompt::LUCKY_BONUS) {
        if (co_await make<PromptLuckyBonusTask>(this)->start()) sideButtons->showLuckyBonusText();
    } else if (prompt == RoomPrompt::BALL_PRESENT) {
        co_await make<PresentBallWindowTask>(this)->start();
        // The player may now hold the chosen ball, which was hidden while there was none.
        refreshBall();
    }
}

}  // namespace game
