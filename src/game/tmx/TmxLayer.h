#pragma once

#include <string>
#include <vector>

#include "game/model/event/PointInt.h"
#include "game/tmx/TmxPropertySet.h"

namespace game {

/// What tile layers and object groups have in common.
struct TmxLayerBase {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    double opacity = 0;
    bool visible = true;
    TmxPropertySet properties;
};

struct TmxLayer : TmxLayerBase {
    std::vector<std::vector<int>> tileGIDs;  // by row, then column; 0 is an empty cell

    /// 0 for a cell that the layer does not have.
    int gidAt(int column, int row) const {
        const bool inside = row >= 0 && row < std::ssize(tileGIDs) && column >= 0 && column < std::ssize(tileGIDs[row]);
        return inside ? tileGIDs[row][column] : 0;
    }
};

struct TmxObject {
    std::string name;
    std::string type;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int rotation = 0;
    int gid = 0;
    TmxPropertySet shared;  // those of the tile that `gid` names
    TmxPropertySet custom;
    std::string shapeType;
    std::vector<PointInt> points;
};

struct TmxObjectGroup : TmxLayerBase {
    std::vector<TmxObject> objects;
};

}  // namespace game
