/*
 * Turns the present state of a field map into leads, each with the first gesture on the way to it.
 * Figures are sorted once into obstacles, trapdoors and those worth a visit, and then rooms are
 * taken from a queue that starts with the party's own. Each search floods the tiles that can be
 * walked to from the point of entry, lists the figures and exits reached, and queues the rooms
 * behind open exits. The gesture is settled in the party's own room and handed on unchanged to
 * whatever lies beyond.
 */
#include "drive/player/Leads.h"

#include <deque>
#include <set>

#include "game/model/event/Command.h"
#include "game/model/flag/Progress.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/RouteRules.h"

namespace drive {
namespace {

template <class... Commands>
bool runsAnyOf(const game::Event& event) {
    return std::ranges::any_of(event.script, [](const CommandPtr& command) { return command->is<Commands...>(); });
}

// The first match wins, so a script that both heals and warps is a SPRING. One with none of these
// commands is a SIGHT.
Lead::Kind kindOf(const game::Event& event) {
    if (runsAnyOf<cmd::NextFloor, cmd::StageClear>(event)) return Lead::Kind::GOAL;
    if (runsAnyOf<cmd::PrevFloor>(event)) return Lead::Kind::WAY_BACK;
    if (runsAnyOf<cmd::AllHeal>(event)) return Lead::Kind::SPRING;
    return runsAnyOf<cmd::Warp>(event) ? Lead::Kind::PASSAGE : Lead::Kind::SIGHT;
}

/// Searches room by room, outwards from the party.
class Surveyor {
public:
    explicit Surveyor(const MapEventScene& scene) : _scene(scene), _map(*scene.mapEvent) {
        for (const EventPtr& event : _map.events) {
            const Character* figure = scene.eventController->getEventChara(event->id);
            if (!figure || figure->event != event) continue;
            // Stands before the script is looked at, because a figure with nothing to say still
            // blocks the way.
            if (!figure->conflictEvent && figure->eventVisible() && figure->hitArea().contains(figure->tile()))
                _obstacles.insert(figure->tile());
            if (event->script.empty()) continue;
            if (!event->isConflictBoot() && (!event->isTalkBoot() || dynamic_cast<const EmptyMapObject*>(figure)))
                continue;
            _figures.push_back(figure);
            // Relies on the order of Lead::Kind: PASSAGE, GOAL and WAY_BACK come after SIGHT,
            // while a spring comes before it and may be walked over.
            if (event->isConflictBoot() && kindOf(*event) > Lead::Kind::SIGHT) _trapdoors.insert(figure->tile());
        }
    }

    Survey run() {
        _queue.push_back({_scene.eventController->curRoom, _scene.mapController->player()->tile(), _map.fromDirection});
        // The entry is popped only after its search, which holds a reference to it while it
        // appends others; a deque keeps that reference good.
        for (; !_queue.empty(); _queue.pop_front()) search(_queue.front());
        return std::move(_survey);
    }

private:
    struct Entry {
        RoomPtr room;
        PointInt tile;
        int side = Direction::NONE;
        /// Unset in the party's own room.
        std::optional<Lead> firstGesture;
    };
    /// Each tile that can be walked to, with the one before it.
    using Ground = std::map<PointInt, PointInt>;

    // Breadth first, so the tile stored for each one lies on a shortest way back. The start is
    // stored as its own predecessor.
    Ground flood(const Entry& entry, bool mindsFigures = true) const {
        Ground ground{{entry.tile, entry.tile}};
        for (std::deque<PointInt> edge{entry.tile}; !edge.empty(); edge.pop_front()) {
            const PointInt from = edge.front();
            // A trapdoor can be reached but not crossed, unless the party already stands on it.
            if (mindsFigures && from != entry.tile && _trapdoors.contains(from)) continue;
            for (const int direction : Direction::ALL) {
                const PointInt to = Direction::applyDirectionToPoint(from, direction);
                if (!entry.room->tiles().contains(to) || (mindsFigures && _obstacles.contains(to))) continue;
                if (!_scene.map->getPassageAt(to.x, to.y).isAvailable(direction)) continue;
                if (ground.emplace(to, from).second) edge.push_back(to);
            }
        }
        return ground;
    }

    void search(const Entry& entry) {
        const Ground ground = flood(entry);
        // Figures come and go, so a part of a room is named after its terrain.
        const std::string part = nameAt("room", flood(entry, false).begin()->first);
        // Rooms that lead back to each other would otherwise be queued for ever. The side counts
        // too, since it helps to decide which exits are open.
        if (!_searched.emplace(entry.tile, entry.side).second) return;
        if (entry.firstGesture)
            add(*entry.firstGesture, Lead::Kind::SIGHT, part);
        else
            _survey.here = part;

        for (const Character* figure : _figures) {
            // A figure of the next room may be reached from this one's edge, but only shows once that room fills the
            // screen: it is found from there.
            if (!entry.room->tiles().contains(figure->tile())) continue;
            const std::optional<PointInt> stand = standFor(*figure, ground);
            if (!stand || (!entry.firstGesture && figure->tile() == entry.tile)) continue;
            Lead gesture = gestureTo(entry, ground, *stand, {.tile = figure->tile()});
            gesture.event = figure->event.get();
            add(gesture, kindOf(*figure->event), fmt::format("{} event {}", _map.fileName, figure->event->id));
        }
        for (const int side : Direction::ALL) searchExit(entry, ground, side);
    }

    void searchExit(const Entry& entry, const Ground& ground, int side) {
        const RoomRoute& route = *entry.room->getRoute(side);
        const std::optional<PointInt> exit = entry.room->getExit(side, entry.side);
        if (!exit || !isRouteOpen(route, entry.side) || !ground.contains(*exit)) return;
        Lead gesture = gestureTo(entry, ground, *exit, {.arrow = side, .tile = *exit});
        // Two steps past the exit is where the search of the next room begins. From column 1
        // towards column 0 that gives -1, which is no room.
        const PointInt arrival = Direction::applyDirectionToPoint(Direction::applyDirectionToPoint(*exit, side), side);
        const RoomPtr next = arrival.x < 0 || arrival.y < 0 ? nullptr : _map.getRoomByPoint(arrival.x, arrival.y);
        if (route.type == RoomRoute::TYPE_WARP) return add(gesture, Lead::Kind::PASSAGE, nameAt("exit", *exit));
        if (next && route.type == RoomRoute::TYPE_NORMAL) {
            gesture.isAtHand = false;
            return _queue.push_back({next, arrival, Direction::reverse(side), gesture});
        }
        // What is left leads off the map. While a stage is in play and not yet cleared, such an
        // exit is left out of the leads.
        const bool givesUp = Progress::stageInPlay() && !_map.info.stageClear;
        if (!givesUp) add(gesture, Lead::Kind::GOAL, nameAt("exit", *exit));
    }

    // A figure set off by contact has to be stepped on; for others a reachable tile next to it
    // will do, the first in the order of Direction::ALL and not the nearest.
    static std::optional<PointInt> standFor(const Character& figure, const Ground& ground) {
        if (figure.event->isConflictBoot())
            return ground.contains(figure.tile()) ? std::optional(figure.tile()) : std::nullopt;
        for (const int side : Direction::ALL) {
            const PointInt beside = Direction::applyDirectionToPoint(figure.tile(), side);
            if (ground.contains(beside)) return beside;
        }
        return {};
    }

    /// The game's own walk goes straight over trapdoors; the player goes round them a tile at a time.
    Lead gestureTo(const Entry& entry, const Ground& ground, PointInt stand, Lead direct) const {
        if (entry.firstGesture) return *entry.firstGesture;
        const auto isTrap = [&](PointInt tile) { return tile != stand && _trapdoors.contains(tile); };
        const MapController::Path path = _scene.mapController->findPath(direct.tile, true, true);
        // Whatever else lies underfoot, even an empty chest, ends the walk there.
        direct.isAtHand = std::ranges::none_of(_figures, [&](const Character* figure) {
            return figure->conflictEvent && figure->tile() != direct.tile &&
                   std::ranges::count(path, figure->tile()) > 0;
        });
        // Otherwise the way is traced back through the ground to the party's first step. With 2,2
        // then 2,3 then 3,3 then 4,3 and the party on 2,2, the tap goes to 2,3, with no arrow and
        // isAtHand false.
        if (std::ranges::none_of(path, isTrap)) return direct;
        while (ground.at(stand) != entry.tile) stand = ground.at(stand);
        return {.tile = stand};
    }

    void add(Lead gesture, Lead::Kind kind, std::string name) {
        gesture.kind = kind;
        gesture.name = std::move(name);
        _survey.leads.push_back(std::move(gesture));
    }

    // The file name keeps equal tiles of different maps apart, as in "cave exit 3,7" for a map
    // file called cave.
    std::string nameAt(std::string_view what, PointInt tile) const {
        return fmt::format("{} {} {},{}", _map.fileName, what, tile.x, tile.y);
    }

    const MapEventScene& _scene;
    const MapEvent& _map;
    std::vector<const Character*> _figures;
    std::set<PointInt> _obstacles;
    /// Stepping on these takes the party elsewhere.
    std::set<PointInt> _trapdoors;
    std::deque<Entry> _queue;
    std::set<std::pair<PointInt, int>> _searched;
    Survey _survey;
};

}  // namespace

// A new Surveyor for each call, as figures may have moved or vanished since the last and run moves
// its result out.
Survey surveyMap(const MapEventScene& map) {
    return Surveyor(map).run();
}

}  // namespace drive
