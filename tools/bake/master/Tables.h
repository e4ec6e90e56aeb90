#pragma once

#include <vector>

#include "bake/master/Schema.h"

namespace bake {

inline constexpr const char* BOX_TABLE = "ItemInfoTreasureBox";
/// Its rows are baked into their boxes.
inline constexpr const char* BOX_CONTENT_TABLE = "TreasureBoxWeight";

/// Every master table with its columns and their defaults.
std::vector<TableSchema> masterTables();

}  // namespace bake
