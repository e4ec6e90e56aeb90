#pragma once

#include "bake/maps/CompiledMap.h"
#include "bake/maps/Faults.h"
#include "game/model/world/Spot.h"

namespace bake {

/// All maps together: what can only be known, or checked, across them and the stage table.
class Campaign {
public:
    explicit Campaign(Catalogue& catalogue);

    /// With what its spots take from their maps. No route leads to a spot that has none.
    const CompiledMap& world() const { return _world; }
    /// The content of eventIndex.json.
    Json eventIndex() const;

    /// Throws a ContentError that lists every broken rule.
    void check() const;

private:
    /// Null for a file that no map makes.
    const CompiledMap* find(const std::string& file) const;
    /// Those maps, and all that they lead to.
    std::set<std::string> withLinked(std::vector<std::string> files) const;
    void completeSpots();

    /// What the party must get to on that map, and the ways in that it can come to.
    void checkArrivals(const CompiledMap& map, Faults& faults) const;
    void checkStages(Faults& faults) const;
    void checkStoryMaps(Faults& faults) const;
    void checkNamedMaps(Faults& faults) const;
    void checkStoryHooks(Faults& faults) const;
    /// No mist or sunbeams indoors.
    void checkWeather(Faults& faults) const;
    /// A way in or a stall that the picture shows, and that the party can come to, opens or answers a tap.
    static void checkDoors(const CompiledMap& map, const std::set<PointInt>& reached, Faults& faults);
    /// A tap on a figure or an arrow does not walk the party over stairs or a doorway.
    static void checkWalks(const CompiledMap& map, const std::vector<PointInt>& arrivals, Faults& faults);
    /// The world map and every field map.
    std::vector<const CompiledMap*> allMaps() const;

    Catalogue& _catalogue;
    std::map<std::string, CompiledMap> _maps;
    CompiledMap _world;
};

}  // namespace bake
