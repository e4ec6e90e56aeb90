#pragma once

#include "game/model/stage/InterruptStageResult.h"
#include "game/model/stage/StageClearResult.h"
#include "game/scenes/MainScene.h"
#include "orvel/async/Future.h"

// What the player sees when a map ends. Each function is defined beside the step that it starts.
namespace game {

class MapEventScene;

/// A fanfare that leaves its windows on the scene when it has ended.
class ClearShow : public Object {
public:
    virtual Future<> start() = 0;
    virtual void removeDisplayObjects() = 0;
    virtual void dispose() = 0;
};

Ref<ClearShow> createStageClearShow(const StageClearResult& result, MapEventScene* scene);
Ref<ClearShow> createSpotClearShow(MapEventScene* scene);
/// Completes when the player has confirmed it.
Future<> showStageInterruptResult(const InterruptStageResult& result, MapEventScene* scene);
/// The companion's talk after the very first stage; gives the scene to go on to.
Future<MainScene> playFirstClearTalk(MapEventScene* scene);

}  // namespace game
