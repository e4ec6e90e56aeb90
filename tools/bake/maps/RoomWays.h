#pragma once

#include "bake/maps/Arguments.h"
#include "bake/maps/MapScope.h"

namespace bake {

/// Makes the map's rooms, and joins neighbours wherever their ground meets.
void joinRooms(CompiledMap& map);

/// Reads a `goal`, `exit` or `way` statement.
void changeWay(MapScope& scope, Arguments& arguments);

/// In a room that is cut in two, offers each exit only to those who can walk to it.
void limitWaysBySide(CompiledMap& map);

/// The tiles that the party can get to from those, by walking and by the arrows.
std::set<PointInt> reachableTiles(const CompiledMap& map, std::vector<PointInt> starts);

}  // namespace bake
