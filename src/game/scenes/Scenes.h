#pragma once

#include "game/scenes/MainScene.h"
#include "game/scenes/SceneData.h"
#include "orvel/core/scene/SceneProvider.h"

/// The scenes that other features enter: `$o()->container()->pushScene(Scenes::shop(), transition)`.
/// Each factory is defined in its scene's own source file, so that scenes need not include each other.
namespace game::Scenes {

using Provider = Ref<SceneProvider>;

// ---- The title and the story

Provider title();
Provider openingNameInput();
Provider gotoHeaven();
Provider fallingToLand();
/// The fall between two maps. It completes `landed`, and stays until the warp replaces it.
Provider falling(Completer<> landed);
Provider last();

// ---- The main scenes

Provider shop();
Provider fusionMenu();
Provider homeRoom(HomeRoomData data = {});
Provider worldMap(MapSceneData data);
Provider otherMenu();

// ---- Adventures

Provider fieldMap(MapSceneData data);
Provider battle(std::shared_ptr<BattleSceneData> data);
Provider stageTypeList();
Provider townShop();
/// The shop over a map or a battle.
Provider shopAtMap(ShopAtMapData data);

// ---- Lists and pages

/// A moment of black, and then the home room with these data.
Provider readyRetry(HomeRoomData data = {});
Provider treasureBoxList();
Provider sellPicker(SellPickerData data);
Provider shareMember(ShareMemberData data);
/// Every hint that is listed at present.
Provider hintList();
Provider scrollText(ScrollTextData data);

// ---- For developers

Provider battleTestReady();
Provider developerMenu();

}  // namespace game::Scenes
