#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "game/model/event/Event.h"
#include "platform/display/QuadBatch.h"

namespace game {

/// Anything that stands on a tile. The controller keeps its pivot in its middle.
class MapObject : public QuadBatch {
public:
    static constexpr int LAYER_EVENT = 0;
    static constexpr int LAYER_OVER_MAP = 1;
    static constexpr int LAYER_UNDER_ROUTE = 2;

    PointInt tile() const { return {posX, posY}; }
    /// Follow it with the controller's `updatePosition`.
    void setTile(PointInt tile);
    /// The tiles that it blocks.
    virtual TileRect hitArea() const { return {posX, posY, 1, 1}; }

    int animationState() const { return _animationState; }
    void setAnimationState(int frame);
    /// Shows the frame of that beat of the map's clock, while `animation` is on.
    void animate(int beat);

    // It is shown while both are on. The first is its layer's to set, the second the scripts'.
    bool layerVisible() const { return _layerVisible; }
    void setLayerVisible(bool visible);
    bool eventVisible() const { return _eventVisible; }
    void setEventVisible(bool visible);

    int posX = 0;
    int posY = 0;
    /// Where its last ordinary step began.
    std::optional<PointInt> prevPos;
    int layer = LAYER_EVENT;
    /// Null for the party and the scroller.
    EventPtr event;
    /// Its event starts when the player steps onto it, so it never blocks.
    bool conflictEvent = false;
    /// Its event starts when it is tapped on the world map.
    bool touchEvent = false;
    bool animation = false;
    int animationNum = 1;

protected:
    /// Draws it anew.
    virtual void update() = 0;

private:
    int _animationState = 0;
    bool _layerVisible = true;
    bool _eventVisible = true;
};

/// Draws nothing and blocks nothing; its size is only a number.
class EmptyMapObject : public MapObject {
public:
    TileRect hitArea() const override { return {posX, posY, 0, 0}; }
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }
    void setWidth(double width) override { _size.x = width; }
    void setHeight(double height) override { _size.y = height; }

protected:
    void update() override {}

private:
    Point _size;
};

}  // namespace game
