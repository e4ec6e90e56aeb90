#pragma once

#include "game/display/map/control/MapController.h"
#include "game/model/event/MapEvent.h"
#include "platform/controls/Scroller.h"

namespace game {

/// The whole map at 60 units a room, dark where the player has not been.
class MiniMap : public Sprite {
public:
    static constexpr int ROOM_SIZE = 60;
    static constexpr double ROOM_SCALE = static_cast<double>(ROOM_SIZE) / (Map::TILE_SIZE * Room::FIELD_SIZE);

    MiniMap(MapEventPtr mapEvent, MapController* mapController);

    /// The characters, the hero's place and the darkness, as they are now.
    void refresh();
    void blinkHero(OJuggler* clock);
    /// The face stays as it is.
    void stopBlinkHero();

    const Ref<Image> heroFace;

private:
    struct FigureCopy {
        WeakRef<ObjectLayer> layer;
        Ref<DisplayObject> copy;
    };

    void copyLayers();
    void placeHero();
    void coverRooms();

    MapEventPtr _mapEvent;
    Ref<MapController> _mapController;
    int _columns;
    int _rows;
    std::vector<FigureCopy> _figures;
    const Ref<QuadBatch> _solid = make<QuadBatch>();
    const Ref<QuadBatch> _darkness = make<QuadBatch>();
    Ref<DelayedCall> _blink;
};

/// Scrolls over a mini map in the middle of the screen. It starts hidden.
class MiniMapWindow : public ScrollContainer {
public:
    MiniMapWindow(MapEventPtr mapEvent, MapController* mapController);

    /// With the hero as near to the middle as the map's edges allow; `clock` makes the face blink.
    void show(OJuggler* clock);
    void hide();

    const Ref<MiniMap> miniMap;
};

}  // namespace game
