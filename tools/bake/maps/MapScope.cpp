/*
 * Resolves the names that a map's statements use, such as tiles, events, links and flags, and
 * reports unknown ones at the line that used them. Local flags gather here while the statements
 * are compiled, and finishLocalFlags must come last, when it is known which of them are ever
 * changed.
 */
#include "bake/maps/MapScope.h"

#include <algorithm>

namespace bake {
namespace {

/// The game gives a meaning to some of the local flags below this one.
constexpr int FIRST_FREE_LOCAL_FLAG = 54;

}  // namespace

PointInt MapScope::tile(const std::string& word, const SourceLine& line) const {
    const PointInt tile = map.grid.tileNamed(word, line);
    if (!map.grid.isDrawn(tile)) throw ContentError(line.place, "{} is in no room of this map", word);
    return tile;
}

int MapScope::eventId(const std::string& name, const SourceLine& line) const {
    // Tested before the lookup, so an event that is itself named "self" cannot be reached by name.
    if (name == "self") return -1;
    const auto found = eventIds.find(name);
    if (found == eventIds.end()) throw ContentError(line.place, "no event is called {}", name);
    return found->second;
}

MapLink MapScope::link(const std::string& name, const std::string& place, const SourceLine& line) {
    // Another map is not opened here: an empty grid of the field maps' room size is enough to turn
    // the place into a tile. Only a place on this map is checked for being drawn.
    const MapGrid field({game::Room::FIELD_SIZE, game::Room::FIELD_SIZE});
    const bool isHere = name == "here";
    return map.links.emplace_back(isHere ? map.file() : name + ".event",
                                  isHere ? tile(place, line) : field.tileNamed(place, line), line.place);
}

FlagRef MapScope::flagToTest(const std::string& name, const SourceLine& line) {
    if (name.empty() || name.find('=') != std::string::npos) throw ContentError(line.place, "\"{}\" is no flag", name);
    if (name[0] >= 'A' && name[0] <= 'Z') return {catalogue.globalFlag(name, line), true};
    // Numbers are given out in the order of first use: 54, 55 and so on. Later uses find the same
    // entry and keep its first place.
    if (!_localFlags.contains(name)) _localFlags[name] = {FIRST_FREE_LOCAL_FLAG + _freeLocalFlags++, line.place};
    return {_localFlags[name].id};
}

FlagRef MapScope::flagToChange(const std::string& name, const SourceLine& line) {
    const FlagRef flag = flagToTest(name, line);
    if (!flag.isGlobal) _localFlags[name].isChanged = true;
    return flag;
}

// Counts as changed, so a script may test it without setting it. It should come before the name's
// first use, since a FlagRef handed out earlier keeps its old number.
void MapScope::fixLocalFlag(const std::string& name, int id) {
    _localFlags[name] = {.id = id, .isChanged = true};
}

void MapScope::finishLocalFlags() {
    std::vector<game::LocalFlag>& names = map.event->localFlags;
    for (const auto& [name, flag] : _localFlags) {
        // Gathered as a fault and not thrown, so that all such flags are reported together.
        if (!flag.isChanged) faults.add(flag.firstMet, "nothing sets the flag {}", name);
        while (std::ssize(names) <= flag.id) names.push_back({.id = static_cast<int>(names.size())});
        // The list is padded first so that each position equals its id: flag 54 in an empty list
        // makes 55 entries.
        names[flag.id].name = name;
    }
}

}  // namespace bake
