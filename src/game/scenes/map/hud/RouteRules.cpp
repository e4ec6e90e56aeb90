/*
 * Decides whether an exit's arrow works, from the route's id and the side the party came in
 * through. Ids of zero or less go by the route's own mask and its two flags. A positive id is
 * looked up in a table, whose condition replaces that check. Flags are read at each call, so the
 * answer can change while the party stands in the room.
 */
#include "game/scenes/map/hud/RouteRules.h"

#include <algorithm>

#include "game/command/Flags.h"

namespace game {
namespace {

using Direction::DOWN, Direction::LEFT, Direction::NONE, Direction::RIGHT, Direction::UP;
using Flags::isGlobalOn;
using Flags::isLocalOn;

/// For rooms that a gate or a lever divides. It takes the place of the route's own flags.
struct SpecialRouteRule {
    std::vector<int> routeIds;
    /// `reachable` is what the route's own mask says.
    bool (*isOpen)(int from, bool reachable);
};

// The first row that lists an id decides, so an id belongs in one row only. Route 5 is open from
// LEFT at once and from elsewhere only with local flag 3 on; route 6 is closed only from LEFT
// while that flag is off.
const SpecialRouteRule SPECIAL_ROUTE_RULES[] = {
    {{1, 2, 4, 14, 15, 16, 18, 19, 20, 22, 25, 26, 28},
     [](int from, bool reachable) { return from != NONE && reachable; }},
    {{3, 17, 21, 23, 24, 27}, [](int from, bool reachable) { return from == NONE || reachable; }},
    {{5}, [](int from, bool) { return from == LEFT || isLocalOn(3); }},
    {{6}, [](int from, bool) { return from != LEFT || isLocalOn(3); }},
    {{7}, [](int from, bool) { return from == LEFT || isLocalOn(4); }},
    {{8, 9}, [](int from, bool) { return from != LEFT || isLocalOn(4); }},
    {{10}, [](int from, bool) { return from != DOWN || !isGlobalOn(136); }},
    {{11}, [](int from, bool) { return from != UP || !isGlobalOn(136); }},
    {{12}, [](int from, bool) { return from != RIGHT || !isGlobalOn(135); }},
    {{13}, [](int from, bool) { return from != LEFT || !isGlobalOn(135); }},
    {{29}, [](int, bool) { return isLocalOn(1); }},
    {{30}, [](int, bool) { return !isLocalOn(1); }},
    {{32}, [](int from, bool) { return from != DOWN || !isGlobalOn(168); }},
    {{33}, [](int from, bool) { return from != UP || !isGlobalOn(168); }},
    {{34}, [](int from, bool) { return from != RIGHT || isGlobalOn(168); }},
    {{35}, [](int from, bool) { return from != LEFT || isGlobalOn(168); }},
    {{36, 37, 38}, [](int, bool) { return !isGlobalOn(168); }},
};

}  // namespace

bool isRouteOpen(const RoomRoute& route, int from) {
    if (route.id <= 0) return route.isEnable(from) && isGlobalOn(route.gFlag) && isLocalOn(route.lFlag);
    for (const SpecialRouteRule& rule : SPECIAL_ROUTE_RULES)
        if (std::ranges::count(rule.routeIds, route.id) > 0) return rule.isOpen(from, route.isEnable(from));
    // A positive id without a row, such as 31, is open from every side, and neither its mask nor
    // its flags count.
    return true;
}

}  // namespace game
