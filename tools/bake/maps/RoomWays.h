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

/// The tiles that the party can get to from those, by walking and by the arrows, and without stepping on `avoided`.
std::set<PointInt> reachableTiles(const CompiledMap& map, std::vector<PointInt> starts,
                                  const std::set<PointInt>& avoided = {});

/// An arrow that is drawn open, while a figure stands between the party and its exit.
struct BarredWay {
    PointInt room;
    int side;
    PointInt barrier;
};

/// The arrows that open on no flag, and whose exit a figure bars from where the party comes in: across the rooms'
/// edges, or at those arrivals.
std::vector<BarredWay> barredWays(const CompiledMap& map, const std::vector<PointInt>& arrivals);

}  // namespace bake
