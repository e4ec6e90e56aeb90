#pragma once

#include "game/display/map/Map.h"
#include "game/model/world/Spot.h"
#include "platform/display/Image.h"

namespace game {

/// The marker of a spot: cleared, open or locked.
class SpotImage : public Image {
public:
    explicit SpotImage(SpotPtr marked);

    void refresh();

    const SpotPtr spot;
};

/// The world map's view.
class StageSelectMap : public Map {
public:
    StageSelectMap(double viewportWidth, double viewportHeight) : Map(viewportWidth, viewportHeight, 1, 1) {}

    Future<> load(std::shared_ptr<MapEvent> world, std::string tmxFile, bool ridingShip) override;
    void dispose() override;
    bool isStageSelectMap() const override { return true; }

    /// In the order of the event file.
    const std::vector<Ref<SpotImage>>& spotImages() const { return _spotImages; }
    /// Null for a spot without a marker.
    SpotImage* getSpotImage(const SpotPtr& spot) const;
    void refreshSpots();

protected:
    TileRect computeVisibleTileRect() const override;

private:
    std::vector<Ref<SpotImage>> _spotImages;
};

}  // namespace game
