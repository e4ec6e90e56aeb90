/*
 * Works out how the rooms of a map are joined and where the party can get to. joinRooms must run
 * first, because it makes the Room objects that the others look up by position. changeWay then
 * alters single routes, and limitWaysBySide has to follow it, as it judges the exits as they
 * stand. reachableTiles and barredWays only read the map and answer questions about it. A crossing
 * is reckoned alike throughout: from the exit tile of one room, one step leads onto the edge of
 * the next, and the second to where the party stands.
 */
#include "bake/maps/RoomWays.h"

#include "game/model/event/Command.h"

#include <algorithm>

namespace bake {
namespace {

using game::Room;
using game::RoomRoute;
namespace Direction = game::Direction;

/// The party walks this far on when it crosses into a room.
constexpr int STEPS_INTO_ROOM = 2;

PointInt stepped(PointInt tile, int direction, int steps) {
    for (int step = 0; step < steps; ++step) tile = Direction::applyDirectionToPoint(tile, direction);
    return tile;
}

// The room comes by value, so the offset that is tried out does not reach the map. The result is
// dereferenced unchecked, which is why changeWay tests the range of the offset before it calls
// this.
PointInt edgeTile(Room room, int side, int offset) {
    room.getRoute(side)->exit = offset;
    return *room.getExit(side, Direction::NONE);
}

/// Of the tiles along that side from which one can walk on so far, the nearest to the middle.
int findOpening(const MapGrid& grid, const Room& room, int side, int steps) {
    // The middle comes first, then the offsets on both sides of it in turn, the lower before the
    // higher. With a wall at 4 and open ground at 3 and 5, the answer is 3.
    for (const int offset : {4, 3, 5, 2, 6, 1, 7, 0, 8}) {
        bool isOpen = true;
        // With 2 steps, three tiles must be walkable: the edge tile, the one across the edge, and
        // the one where the party comes to stand. With 0 steps only the edge tile counts.
        for (int step = 0; step <= steps; ++step) {
            isOpen = isOpen && grid.isWalkable(stepped(edgeTile(room, side, offset), side, step));
        }
        if (isOpen) return offset;
    }
    return RoomRoute::DISABLE_EXIT;
}

/// Null beyond the map.
Room* roomAt(const CompiledMap& map, PointInt position) {
    // The map's list owns the room, and the pointer is only borrowed. Callers that ask for a
    // position within the grid dereference it without a test, relying on joinRooms having made a
    // room for each position.
    const auto& rooms = map.event->rooms;
    const auto found = std::ranges::find(rooms, position, [](const auto& room) { return PointInt{room->x, room->y}; });
    return found == rooms.end() ? nullptr : found->get();
}

// The kind of the flag chooses the slot, and 0 means that the slot is free. One global flag and
// one flag of the map can stand together. A second of the same kind is refused, even if the first
// came from an earlier statement for this side.
void readWayConditions(MapScope& scope, RoomRoute& route, Arguments& arguments) {
    for (const std::string& name : arguments.takeAfter("when")) {
        const FlagRef flag = scope.flagToTest(name, arguments.statement().line);
        int& slot = flag.isGlobal ? route.gFlag : route.lFlag;
        if (slot != 0) throw ContentError(arguments.place(), "a way waits for one flag of each kind at most");
        slot = flag.id;
    }
}

/// Whether its arrow opens by a flag or a rule of its own.
bool isGated(const RoomRoute& route) {
    return route.gFlag != 0 || route.lFlag != 0 || route.id > 0;
}

/// Whether an automatic event of its room takes the figure on that tile away as the party comes in, so that nobody
/// meets it in the way.
bool isTakenAwayOnEntry(const CompiledMap& map, PointInt tile) {
    namespace cmd = game::cmd;
    // A figure counts as taken away when it requires a flag to be off, and an event that starts by
    // itself in the same room sets that very flag, either by a flag command or as the flag of a
    // battle.
    const auto& events = map.event->events;
    const auto takesAway = [&](const game::EventRequirement& needs, const game::CommandPtr& command) {
        const auto* global = command->as<cmd::GFlagOn>();
        const auto* local = command->as<cmd::LFlagOn>();
        const auto* battle = command->as<cmd::Battle>();
        // 0 stands for no flag, and the test below keeps it from matching a requirement.
        const int localFlag = local ? local->flag : battle ? battle->flag : 0;
        return (global && needs.gFlagOff.enabled && needs.gFlagOff.value == global->flag) ||
               (localFlag != 0 && needs.lFlagOff.enabled && needs.lFlagOff.value == localFlag);
    };
    for (const game::EventPtr& figure : events) {
        if (PointInt{figure->x, figure->y} != tile || figure->isAutoBoot()) continue;
        for (const game::EventPtr& automatic : events) {
            if (!automatic->isAutoBoot() || map.grid.roomOf({automatic->x, automatic->y}) != map.grid.roomOf(tile))
                continue;
            const auto takesThisAway = [&](const game::CommandPtr& command) {
                return takesAway(figure->requirement, command);
            };
            if (std::ranges::any_of(automatic->script, takesThisAway)) return true;
        }
    }
    return false;
}

}  // namespace

// Fills the list row by row with one room for each position of the grid. A side where no offset
// has the ground for a crossing gets DISABLE_EXIT.
void joinRooms(CompiledMap& map) {
    const PointInt count = map.grid.roomCount();
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            Room room{.x = x, .y = y};
            for (const int side : Direction::ALL) {
                room.getRoute(side)->exit = findOpening(map.grid, room, side, STEPS_INTO_ROOM);
            }
            map.event->rooms.push_back(std::make_shared<Room>(room));
        }
    }
}

// Starts from the route that joinRooms or an earlier statement has left and changes what the words
// name. A `way` without `at`, for instance, keeps its offset.
void changeWay(MapScope& scope, Arguments& arguments) {
    const SourceLine& line = arguments.statement().line;
    const std::string& keyword = arguments.statement().keyword();
    const PointInt position = scope.map.grid.roomOf(scope.tile(arguments.next("a room"), line));
    Room& room = *roomAt(scope.map, position);
    const int side = arguments.nextDirection();
    RoomRoute& route = *room.getRoute(side);

    // Once a room is secret it stays so, even if a later statement for it lacks the word.
    room.mmInvisible = room.mmInvisible || arguments.take("secret");
    if (arguments.take("closed")) {
        // Resets the whole route, so the flags, the rule and the type from earlier statements go
        // as well.
        route = {};
        return;
    }
    // A goal or an exit needs no ground beyond the edge, so only the edge tile is tested. This
    // replaces the offset from joinRooms, which asked for ground on both sides.
    if (keyword != "way") route.exit = findOpening(scope.map.grid, room, side, 0);
    route.exit = arguments.option("at", route.exit);
    route.id = arguments.option("rule", route.id);
    readWayConditions(scope, route, arguments);
    // Catches a side where no opening was found as well as an `at` beyond its end, before edgeTile
    // relies on the offset.
    if (route.exit < 0 || route.exit >= Room::FIELD_SIZE) throw ContentError(line.place, "that side has no opening");

    // An exit with `to` becomes a warp further down. Neither type is followed by reachableTiles,
    // which goes on through TYPE_NORMAL alone.
    if (keyword != "way") route.type = RoomRoute::TYPE_EXIT;
    if (keyword == "goal") scope.map.event->info.stageClear = true;
    if (keyword == "exit" && arguments.take("to")) {
        route.warpDirection = arguments.takeDirection().value_or(Direction::NONE);
        const std::string map = arguments.next("a map");
        const MapLink link = scope.link(map, arguments.next("a place"), line);
        route.type = RoomRoute::TYPE_WARP;
        route.warpEvent = link.file;
        route.warpX = link.tile.x;
        route.warpY = link.tile.y;
    }
    // Once the map has a goal, an exit passes only if it is a warp and a room lies beyond its
    // side.
    const bool leadsOffTheGrid = !roomAt(scope.map, stepped(position, side, 1));
    if (keyword == "exit" && scope.map.event->info.stageClear &&
        (route.type == RoomRoute::TYPE_EXIT || leadsOffTheGrid)) {
        throw ContentError(line.place, "on a map with a goal, whatever leads off its rim clears the stage");
    }
    scope.map.landmarks.push_back({keyword, edgeTile(room, side, route.exit), line.place, Landmark::Reach::ON});
}

// Walks from where the party stands after coming in by each side, and clears the bit of that side
// in every exit that the walk does not reach. For an entrySide of 2 the bit is 1 << 2 = 4, so a
// mask of 15 becomes 11. If this ran before changeWay, a statement could still move an exit, or
// reset the mask with `closed`.
void limitWaysBySide(CompiledMap& map) {
    for (const game::RoomPtr& room : map.event->rooms) {
        for (const int entrySide : Direction::ALL) {
            const Room* neighbour = roomAt(map, stepped({room->x, room->y}, entrySide, 1));
            const int inwards = Direction::reverse(entrySide);
            const std::optional<PointInt> crossing =
                neighbour ? neighbour->getExit(inwards, Direction::NONE) : std::nullopt;
            // Nobody comes in by this side, so its bits stay as they are.
            if (!crossing) continue;
            const std::set<PointInt> reached = map.grid.walkFrom(stepped(*crossing, inwards, STEPS_INTO_ROOM));
            for (const int side : Direction::ALL) {
                const std::optional<PointInt> exit = room->getExit(side, Direction::NONE);
                if (exit && !reached.contains(*exit)) room->getRoute(side)->enableDirect &= ~(1 << entrySide);
            }
        }
    }
}

// Uses its own copy of the starts as a stack. Each walk covers the ground connected to one start,
// and each arrow found there adds a start in the next room. Starts that were already reached are
// skipped, which ends the loop where rooms lead round in a circle.
std::set<PointInt> reachableTiles(const CompiledMap& map, std::vector<PointInt> starts,
                                  const std::set<PointInt>& avoided) {
    std::set<PointInt> obstacles = avoided;
    for (const Landmark& landmark : map.landmarks) {
        if (landmark.isObstacle) obstacles.insert(landmark.tile);
    }
    std::set<PointInt> reached;
    while (!starts.empty()) {
        const PointInt start = starts.back();
        starts.pop_back();
        if (reached.contains(start) || !map.grid.isDrawn(start)) continue;
        const std::set<PointInt> part = map.grid.walkFrom(start, obstacles);
        reached.insert(part.begin(), part.end());

        const Room& room = *roomAt(map, map.grid.roomOf(start));
        for (const int side : Direction::ALL) {
            const std::optional<PointInt> exit = room.getExit(side, Direction::NONE);
            // Flags and rules of the route are not looked at, so an arrow that waits for one
            // counts as open here.
            if (!exit || !part.contains(*exit) || room.getRoute(side)->type != RoomRoute::TYPE_NORMAL) continue;
            const PointInt arrival = stepped(*exit, side, STEPS_INTO_ROOM);
            // The party walks over the first tile to stand on the second, so an obstacle on either
            // stops the crossing.
            if (!obstacles.contains(arrival) && !obstacles.contains(stepped(*exit, side, 1))) starts.push_back(arrival);
        }
    }
    return reached;
}

// Gathers, room by room, the figures that may bar a way and the places where the party comes to
// stand, then compares the walk to each exit with and without a figure in it.
std::vector<BarredWay> barredWays(const CompiledMap& map, const std::vector<PointInt>& arrivals) {
    std::vector<BarredWay> barred;
    for (const game::RoomPtr& room : map.event->rooms) {
        const PointInt position{room->x, room->y};
        std::vector<PointInt> barriers;
        for (const Landmark& landmark : map.landmarks) {
            if (landmark.isBarrier && map.grid.roomOf(landmark.tile) == position &&
                !isTakenAwayOnEntry(map, landmark.tile))
                barriers.push_back(landmark.tile);
        }
        const auto isBarred = [&](PointInt tile) { return std::ranges::find(barriers, tile) != barriers.end(); };
        // Where the party stands when it has come in, and the side that it came in by.
        std::vector<std::pair<int, PointInt>> entries;
        for (const PointInt arrival : arrivals) {
            if (map.grid.roomOf(arrival) == position) entries.emplace_back(Direction::NONE, arrival);
        }
        for (const int entrySide : Direction::ALL) {
            const Room* neighbour = roomAt(map, stepped(position, entrySide, 1));
            const int inwards = Direction::reverse(entrySide);
            const std::optional<PointInt> crossing =
                neighbour ? neighbour->getExit(inwards, Direction::NONE) : std::nullopt;
            // The party comes by a way that opens on a flag only once the story has moved on.
            if (isGated(*room->getRoute(entrySide)) || (neighbour && isGated(*neighbour->getRoute(inwards)))) continue;
            // A figure on the first tile inside keeps the party from coming in here at all, so
            // this is no entry.
            if (crossing && !isBarred(stepped(*crossing, inwards, 1)))
                entries.emplace_back(entrySide, stepped(*crossing, inwards, STEPS_INTO_ROOM));
        }
        // One who stands where the party comes in is gone by the time it can come in.
        std::erase_if(entries, [&](const auto& entry) { return isBarred(entry.second); });

        for (const int side : Direction::ALL) {
            const RoomRoute& route = *room->getRoute(side);
            if (isGated(route)) continue;
            for (const auto& [entrySide, entry] : entries) {
                const std::optional<PointInt> exit = room->getExit(side, entrySide);
                // If the ground does not lead to the exit even without figures, no figure is to
                // blame.
                if (!exit || !map.grid.walkFrom(entry).contains(*exit)) continue;
                const auto bars = [&](PointInt barrier) {
                    // Each figure is tried as the only obstacle, so the one that is reported cuts
                    // off the exit by itself.
                    return !map.grid.walkFrom(entry, {barrier}).contains(*exit);
                };
                if (const auto found = std::ranges::find_if(barriers, bars); found != barriers.end()) {
                    barred.push_back({position, side, *found});
                    // One entry that is barred settles the matter, so a side is reported once at
                    // most.
                    break;
                }
            }
        }
    }
    return barred;
}

}  // namespace bake
