/*
 * Collects the Flag rows into a map from id to name, with a set of used names beside it, because
 * the map by itself rules out only repeated ids.
 */
#include "bake/master/FlagNames.h"

#include <set>

#include "bake/master/SourceTable.h"

namespace bake {

std::map<int, std::string> readFlagNames(Sources& sources) {
    constexpr int LAST_FLAG = 9999;
    const auto isColumn = [](std::string_view column) { return column == "id" || column == "name"; };
    std::map<int, std::string> names;
    std::set<std::string> taken;
    for (const game::TsvFile::Row& row : readTableRows(sources, "Flag", isColumn)) {
        const int id = row.integer("id");
        const std::string name = row.text("name");
        if (id < 1 || id > LAST_FLAG || name.empty())
            row.fail(fmt::format("a flag needs a name and an id from 1 to {}", LAST_FLAG));
        // try_emplace leaves the earlier entry in place, so names[id] shows the flag that already
        // holds the id.
        if (!names.try_emplace(id, name).second) row.fail(fmt::format("flag {} is {} already", id, names[id]));
        if (!taken.insert(name).second) row.fail(fmt::format("another flag is called {}", name));
    }
    return names;
}

}  // namespace bake
