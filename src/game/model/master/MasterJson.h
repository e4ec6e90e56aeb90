#pragma once

#include "game/model/master/MasterRow.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// A null, a list and an object all give an absent cell.
MasterCell toMasterCell(const Json& value);
/// A row of a table, named by the header row. Cells beyond the header are dropped.
MasterRow toMasterRow(const Json& header, const Json& cells);
/// A record that is written as an object.
MasterRow toMasterRow(const Json& object);
/// The value itself; throws a FormatError when it is no list.
const Json& requireList(const Json& value);

}  // namespace game
