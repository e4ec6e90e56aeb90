#pragma once

#include "game/model/world/SpotRoute.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/world/AreaMusic.h"
#include "game/scenes/world/StageSelectMapController.h"
#include "game/scenes/world/StageSelectUi.h"
#include "game/scenes/world/WorldMapScripting.h"

namespace game {

class SpotInfoDisplay;

/// The world map: one room an area, with the spots from which stages are started and towns entered.
class StageSelectScene : public MapEventScene, public WorldMapScripting, public IsMainScene<MainScene::WORLD_MAP> {
public:
    using MapEventScene::MapEventScene;

    Future<> load() override;
    void initialize() override;
    void onTransition(Scene* from) override;
    bool globalTabVisible() const override { return true; }
    bool globalHeaderVisible() const override { return true; }
    bool isWorldMap() const override { return true; }

    Future<> updatePassages(double secondsPerTile = SECONDS_PER_TILE) override { return openRoutes(secondsPerTile); }
    void setUpSubStageTutorial() override;
    Point hintButtonPosition() const override { return sui->hintButton->position(); }
    Point subStageButtonPosition() const override { return sui->subStageButotn->position(); }

    /// The first time that the player lacks the stamina for a stage.
    Future<> explainStamina(int needStamina);

    Ref<StageSelectUi> sui;

protected:
    Rectangle getMapRect() override;
    Ref<Map> newMapInstance(const Rectangle& mapRect) override;
    Ref<MapController> newMapController() override;
    void onLoadMap() override;
    void start(OJuggler* clock) override;
    Characters createPartyCharactes() override;

    void addUi(const Rectangle& mapRect) override;
    void resumeUi() override;
    void pauseUi() override;
    void finalizeUi() override {}

private:
    using RoutePtr = std::shared_ptr<SpotRoute>;

    Future<> arrive();
    /// Completes with the routes that were closed before.
    Future<std::vector<RoutePtr>> openRoutes(double secondsPerTile);
    Future<> revealRoute(RoutePtr route, double secondsPerTile);
    void wireRoomExits();
    void walkAlongNewRoute(const std::vector<RoutePtr>& newRoutes);

    void onTouchSpot(const SpotPtr& spot, bool isUnderfoot);
    void sayWhySpotIsShut(const Spot& spot);
    void onMovedToSpot(const SpotPtr& spot, bool showPanel);
    void leanViewTowardsParty(double seconds);
    void savePosition(const Spot& spot);
    void showSpotUi(const SpotPtr& spot);
    Future<> onPushDirectionButton(int direction);
    Future<> sayWhyTheWayIsShut(int direction);

    Future<> onActive();
    void setEventRunning(bool running);
    void showTutorialFinger();

    Ref<StageSelectMap> _worldMap;
    Ref<StageSelectMapController> _controller;
    const Ref<AreaMusic> _music = make<AreaMusic>();
    WeakRef<SpotInfoDisplay> _spotInfoDisplay;
    /// Over the door, while the sub-stage tutorial keeps touches from the map.
    Ref<Image> _finger;
    /// An arrow is leading the party to another area.
    bool _preventShowSpotDisplay = false;
};

}  // namespace game
