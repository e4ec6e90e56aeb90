#pragma once

#include "game/scenes/battle/BattleLayout.h"
#include "game/scenes/battle/ui/BattleMenuPanel.h"
#include "game/scenes/battle/ui/BattleMessage.h"
#include "game/scenes/battle/ui/BattleViews.h"
#include "game/scenes/battle/ui/StatusHeaderSet.h"

namespace game {

class BattleScene;
class EnemySprite;
class ToggleButton;
class UiChoiceActionHelper;

enum class BattleInputResult { SELECT_FIGHT, SELECT_ESCAPE, SELECT_AUTO, SELECT_PIRUKE_SKILL };

/// The command input of a battle, and the controls that stay while a turn plays.
class BattleUi : public Object {
public:
    /// Fits the view, which the scene shows already, to the screen.
    BattleUi(BattleScene* scene, NWBattleSceneView* layout);

    /// The cheer has to be tried before anything else: the gauge is full for the first time, and somebody can cheer.
    static bool isCheerLessonDue();

    /// After SELECT_FIGHT every member who can act has its action.
    Future<BattleInputResult> startSelectActions();

    void addAutoButton();
    void removeAutoButton();
    void hideSpeedButtonAndChangeNormalSpeed();
    void showButtonAndRevertSpeed();

    const Ref<NWBattleSceneView> view;
    Ref<BattleMessage> message;
    Ref<BattleStatusSet> headerStatus;
    Ref<UiChoiceActionHelper> choiceHelper;
    Ref<BattleSpeedButton> battleSpeedButton;
    /// Null until automatic battle has first started.
    Ref<ToggleButton> autoToggle;

private:
    // BattleUi.cpp: the input.
    void addStatusTouchQuads();
    void wireActionBar();
    void setStatusTouchable(bool touchable);
    void setMainUiTouchable(bool touchable);
    Future<> slideScene(double sceneY);
    Future<> fight(EnemyPtr firstTarget);
    void onPushEscape();
    Future<> onPushPirukeAnime();
    void endSelectActions(BattleInputResult result);

    // BattleUiControls.cpp: the panels, the speed and the automatic battle.
    void addBattleSpeedButton();
    Future<> onPushMenuButton();
    Future<> onPushItemButton();
    /// Completes when the panel has been closed again.
    Future<> showPanel(Ref<BattlePanel> panel);
    void showAutoLabel(bool isOn);

    WeakRef<BattleScene> _scene;
    Ref<Sprite> _statusTouchQuads;
    /// There while an input is open.
    std::optional<Completer<BattleInputResult>> _selectCompleter;
    Ref<BattleMenuPanel> _menuPanel;
    Ref<SelectItemPanel> _itemPanel;
    Ref<TextField> _autoLabel;
};

}  // namespace game
