#pragma once

#include <optional>
#include <string>

#include "game/scenes/MainScene.h"
#include "game/scenes/SceneData.h"
#include "game/scenes/home/RoomSideButtons.h"
#include "game/scenes/home/RuzavuRoomSceneView.h"
#include "game/scenes/home/input/NameBalloonManager.h"
#include "game/scenes/home/input/NameInputPanel.h"
#include "game/scenes/home/show/VelquinScene.h"
#include "game/ui/guide/RuzavuUi.h"
#include "game/ui/message/UiManager.h"
#include "orvel/async/FutureTask.h"

namespace game {

/// The home tab: the god's room, where a name and a crystal ball become a creature.
/// The road from the main button to the slot is in RuzavuRoomCreation.cpp.
class RuzavuRoomScene : public VelquinScene, public IsMainScene<MainScene::HOME_ROOM> {
public:
    explicit RuzavuRoomScene(HomeRoomData data = {}) : _data(data) {}

    Future<> load() override;
    void initialize() override;
    void finalize() override;

    bool globalHeaderVisible() const override;
    bool globalTabVisible() const override;
    Image* shingBallImage() const override { return view->shining_ball; }
    Image* normalBallImage() const override { return view->ball; }
    Future<> waitTouch() override { return ruzavuUi->waitTouch(); }

    /// In the first two phases the input cannot be cancelled, and the story goes on after the result.
    bool isFirstLesson() const { return openingPhase == 1 || openingPhase == 2; }
    /// Zooms in, and opens the name input once the god has said the line. It does not test the roster's limit.
    Future<> startVelquinInput(std::string serifuBeforeVelquin);
    void showTreasureBoxFinger();
    /// Shows the chosen ball, if the player holds one.
    void refreshBall();

    Ref<RuzavuRoomSceneView> view;
    Ref<RoomSideButtons> sideButtons;
    Ref<RuzavuUi> ruzavuUi;
    /// Null for the room's first moment.
    Ref<UiManager> uiManager;
    int openingPhase = -1;
    /// The slot and the result of a new creature have ended.
    Signal<MemberPtr> sigCompleteVelquin;

private:
    void addUiManager();
    void onActive();
    Future<> noticeAndPrompt();

    void onStartVelquin();
    Future<> zoomUp(double seconds);
    Future<> askForName(std::string line);
    void showInputView();
    Future<> offerNameBalloons();
    void closeInputView();
    void removeInputView();
    Future<> zoomOutAndCancel();
    Future<> bringBackMainButton();
    /// True when the creation has begun.
    bool checkAndStartVelquin();
    Future<> offerBallPresent(int itemId);
    Future<> zoomUpAndDark(int ballId, std::string inputedName);
    void darkenAroundBall();
    Future<> startSlot(std::vector<const Job*> candidateJobs);

    HomeRoomData _data;
    Ref<Sprite> _uiContainer;
    Ref<Image> _finger;
    /// Until it has ended.
    Ref<FutureTask<>> _openingTask;
    bool _isOpeningTaskStarted = false;
    bool _zoomed = false;
    // Both are null while the input is closed.
    Ref<NameInputPanel> _input;
    Ref<NameBalloonManager> _nameBalloonManager;
    /// Counts the inputs that have been closed, so that what waited on one can tell that it has gone.
    int _closedInputs = 0;
};

}  // namespace game
