/*
 * Draws the world map: loads the base map and its atlas, then puts one marker on the spot layer
 * for each spot and keeps them in a list. Markers show the state at their last refresh, so
 * refreshSpots must follow a change of state.
 */
#include "game/scenes/world/StageSelectMap.h"

#include "game/assets/Atlases.h"
#include "game/model/event/MapEvent.h"
#include "orvel/async/Futures.h"

namespace game {

SpotImage::SpotImage(SpotPtr marked) : Image(Atlas_stage_select::spot_cleared0000()), spot(std::move(marked)) {
    setPosition(Map::TILE_SIZE * spot->x - 2, Map::TILE_SIZE * spot->y + 8);
    refresh();
}

void SpotImage::refresh() {
    // Later tests override earlier ones, so a spot that is both cleared and locked shows as
    // locked.
    if (spot->state == Spot::STATE_NOT_CLEAR) setTexture(Atlas_stage_select::spot_uncleared0000());
    if (spot->isCleared()) setTexture(Atlas_stage_select::spot_cleared0000());
    if (spot->isLocked()) setTexture(Atlas_stage_select::spot_locked0000());
}

Future<> StageSelectMap::load(std::shared_ptr<MapEvent> world, std::string tmxFile, bool ridingShip) {
    constexpr double FEET_ON_THE_ROAD = -8;
    co_await Futures::parallel(Map::load(world, tmxFile, ridingShip), Atlas_stage_select::load());
    for (const auto& layer : {eventLayer, underRouteLayer, overMapLayer}) layer->setY(FEET_ON_THE_ROAD);
    for (const SpotPtr& spot : world->spots) _spotImages.push_back(spotLayer->addChild(make<SpotImage>(spot)));
    updateLayers();
}

void StageSelectMap::dispose() {
    Map::dispose();
    Atlas_stage_select::dispose();
}

SpotImage* StageSelectMap::getSpotImage(const SpotPtr& spot) const {
    const auto found = std::ranges::find(_spotImages, spot, [](const auto& marker) { return marker->spot; });
    return found == _spotImages.end() ? nullptr : found->get();
}

void StageSelectMap::refreshSpots() {
    for (const auto& marker : _spotImages) marker->refresh();
}

/// A whole area, however much of it the screen shows, so that the party can walk to its exits.
TileRect StageSelectMap::computeVisibleTileRect() const {
    const TileRect inView = Map::computeVisibleTileRect();
    // Widens the view to the full height around the same middle: a view 4 rows short that begins
    // at row 10 now begins at row 8. If the top would be negative, the plain view stays.
    const int top = toInt32(inView.y - (Room::WORLD_HEIGHT - inView.height) / 2.0);
    return top < 0 ? inView : TileRect{inView.x, top, inView.width, Room::WORLD_HEIGHT};
}

}  // namespace game
