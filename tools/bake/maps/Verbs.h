#pragma once

#include "bake/maps/ScriptWriter.h"

namespace bake {

/// Writes the commands that one statement of a script stands for.
using Verb = void (*)(ScriptWriter& script, Arguments& arguments);
using VerbTable = std::map<std::string_view, Verb>;

/// Figures, the screen and sound.
const VerbTable& stagingVerbs();
/// Flags, possessions, battles and the ways off a map.
const VerbTable& progressVerbs();

Verb verbNamed(const std::string& keyword, const Place& place);

/// The verb of a command without fields.
template <class Kind>
void addPlain(ScriptWriter& script, Arguments&) {
    script.add(Kind{});
}

/// Takes the rest of the line: the front row of a battle, and after a "/" its back row.
std::pair<std::vector<int>, std::vector<int>> takeEnemies(MapScope& scope, Arguments& arguments);

}  // namespace bake
