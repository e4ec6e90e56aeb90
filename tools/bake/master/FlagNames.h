#pragma once

#include <map>
#include <string>

#include "bake/core/Sources.h"

namespace bake {

/// The names of the global flags by id, from content/master/Flag/*.tsv. No id or name is given twice.
std::map<int, std::string> readFlagNames(Sources& sources);

}  // namespace bake
