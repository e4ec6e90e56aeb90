#pragma once

#include <vector>

#include "game/model/master/MasterRow.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// A null, a list and an object all give an absent cell.
MasterCell toMasterCell(const Json& value);
/// A record that is written as an object.
MasterRow toMasterRow(const Json& object);
/// The value itself; throws a FormatError when it is no list.
const Json& requireList(const Json& value);

/// Names the cells of a table's rows by its header. It refills one row, since sorting the columns anew for each would
/// be most of the load's work.
class MasterHeader {
public:
    explicit MasterHeader(const Json& columnNames);
    MasterHeader(const MasterHeader&) = delete;

    /// Valid until the next call. Cells beyond the header are dropped.
    const MasterRow& toRow(const Json& cells);

private:
    MasterRow _row;
    std::vector<MasterCell*> _columns;
};

}  // namespace game
