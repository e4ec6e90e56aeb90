#pragma once

#include "game/scenes/SceneData.h"

namespace game {

class Stage;
struct Spot;

/// Which map the story calls for, by the live record.
namespace StoryRoutes {

/// The field map that the player is in the middle of, or null.
std::shared_ptr<MapEvent> getMapInProgress();
/// The scene of the two companions that is due.
std::optional<MapSceneData> getDemoEvent();
/// The scene in the demon castle that is due.
std::optional<MapSceneData> getNextMaouDemoEvent();
/// A story scene whose map could not be loaded is not due again until the game starts anew: the player has been told,
/// and the world map that calls for it would otherwise call again on each return.
void leaveOutUnloadable(const std::string& event);
HomeRoomData createHomeRoomData();
MapSceneData createTownMapData(const Spot& spot);
/// The first floor, or the one on which the stage was suspended.
MapSceneData createStageMapData(const Stage& stage);

}  // namespace StoryRoutes
}  // namespace game
