#pragma once

#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/strengthen/StrengthenMaterialChoiceSceneView.h"
#include "game/task/ModalTask.h"

namespace game {

/// Asks what to keep of the skills that do not fit, and commits. It answers nothing when the player goes back.
class ExecuteStrengthenGattaiTask : public FutureTask<std::optional<StrengthenResult>> {
public:
    explicit ExecuteStrengthenGattaiTask(StrengthenResult testResult) : _testResult(std::move(testResult)) {}

    Future<std::optional<StrengthenResult>> start() override;

private:
    const StrengthenResult _testResult;
};

/// Prepares a strengthen fusion, or the sending of creatures to the town.
class StrengthenMaterialChoiceScene : public FusionScene {
public:
    struct Data {
        MemberPtr base;
        bool allowMaterialJob = true;
    };

    explicit StrengthenMaterialChoiceScene(Data data) : _data(std::move(data)), _testResult(_data.base) {}

    void initialize() override;

private:
    void refreshLevelAndExp(MemberList materials);
    void onPushMaterialButtons();
    Future<> onPushStartStrengthenButton();
    void addFinger();

    const Data _data;
    StrengthenResult _testResult;
    Ref<StrengthenMaterialChoiceSceneView> _view;
    Ref<Image> _finger;
};

}  // namespace game
