#pragma once

#include "bake/maps/CompiledMap.h"
#include "bake/maps/Faults.h"

namespace bake {

/// Who a line of talk belongs to.
struct Speaker {
    /// What the message window finds between the brackets.
    std::string talker;
    std::optional<int> face;
};

struct FlagRef {
    int id = 0;
    bool isGlobal = false;
};

/// What the statements of one map share while it is compiled: the names that it gives, and what it has become so far.
class MapScope {
public:
    MapScope(Catalogue& catalogue, CompiledMap& map) : catalogue(catalogue), map(map) {}

    Catalogue& catalogue;
    CompiledMap& map;
    Faults faults;
    std::map<std::string, Speaker> speakers;
    std::map<std::string, int> eventIds;
    /// The events that some script moves or hides.
    std::set<int> movedEvents;

    /// A tile of one of the map's rooms.
    PointInt tile(const std::string& word, const SourceLine& line) const;
    int eventId(const std::string& name, const SourceLine& line) const;
    /// Notes a way to `place` on the map called `name`, or on this one for "here".
    MapLink link(const std::string& name, const std::string& place, const SourceLine& line);

    /// A name in capitals is a global flag. Any other is the map's own, and gets a number when it is first met.
    FlagRef flagToTest(const std::string& name, const SourceLine& line);
    FlagRef flagToChange(const std::string& name, const SourceLine& line);
    /// Names a local flag that the game itself sets or reads.
    void fixLocalFlag(const std::string& name, int id);
    /// Writes the local flags' names into the map, and refuses those that are tested but never changed.
    void finishLocalFlags();

private:
    struct LocalFlag {
        int id = 0;
        Place firstMet;
        bool isChanged = false;
    };

    std::map<std::string, LocalFlag> _localFlags;
    int _freeLocalFlags = 0;
};

}  // namespace bake
