/*
 * Declares the root scene of the fusion tab, which keeps the global tab bar visible and fills a
 * scroll list with its menu. Each push handler here answers one menu entry, and the references
 * keep the menu view and the tutorial observer alive with the scene.
 */
#pragma once

#include "game/scenes/MainScene.h"
#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/SelectGattaiTypeSceneView.h"
#include "game/scenes/picker/ChoiceMemberScene.h"
#include "game/ui/tutorial/TutorialDisplayObjectObserver.h"

namespace game {

/// The root of the fusion tab.
class SelectGattaiTypeScene : public FusionScene, public IsMainScene<MainScene::FUSION> {
public:
    bool globalTabVisible() const override { return true; }
    void initialize() override;

private:
    void createMainSprite(ScrollList* list);
    void addTownButton(ScrollList* list);
    void connectEntries();
    void observeTutorials();
    Future<> runDueTutorials();

    void onPushStrengthenButton();
    void onPushItemStrengthenButton();
    void onPushDisassembleButton();
    void onPushTownButton();

    Ref<SelectGattaiTypeSceneView> _view;
    Ref<TutorialDisplayObjectObserver> _tutorialObserver;
};

}  // namespace game
