#pragma once

#include <set>

#include "game/display/map/control/MapController.h"
#include "game/scenes/world/StageSelectMap.h"

namespace game {

/// On the world map the party walks from spot to spot, and only along the open routes.
class StageSelectMapController : public MapController {
public:
    explicit StageSelectMapController(StageSelectMap* worldMap) : MapController(worldMap), _worldMap(worldMap) {}

    /// Completes when the followers have closed up.
    Future<> moveToSpot(SpotPtr spot, bool showPanel = true) override;
    Path findPath(PointInt tile, bool inVisibleRect = true, bool nearGoal = false) const override;
    void dispose() override;

    /// The tiles of the spots and of the open routes.
    std::set<PointInt> passages;
    /// With whether the leader stands on it.
    Signal<const SpotPtr&, bool> sigTouchSpot;
    /// With `showPanel`. Also when no open route leads there, and the party has stayed where it was.
    Signal<const SpotPtr&, bool> sigMovedToSpot;

protected:
    void onTouch(const TouchEvent& event) override;

private:
    SpotImage* getTouchSpotImage(const Touch& touch) const;

    const Ref<StageSelectMap> _worldMap;
};

}  // namespace game
