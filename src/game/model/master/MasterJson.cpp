/*
 * Carries parsed JSON over into loosely typed master rows. A record comes either as an object,
 * through toMasterRow, or as a list of cells, which MasterHeader pairs with the column names by
 * position.
 */
#include "game/model/master/MasterJson.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"

namespace game {

MasterCell toMasterCell(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

MasterRow toMasterRow(const Json& object) {
    if (!object.is_object()) throw FormatError(fmt::format("a {} where an object belongs", object.type_name()));
    MasterRow row;
    for (const auto& [key, value] : object.items()) row.set(key, toMasterCell(value));
    return row;
}

const Json& requireList(const Json& value) {
    if (!value.is_array()) throw FormatError(fmt::format("a {} where a list belongs", value.type_name()));
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): callers read a temporary within its own expression.
    return value;
}

MasterHeader::MasterHeader(const Json& columnNames) {
    // The map behind the row does not move its cells, so these pointers hold while more columns
    // are added.
    for (const Json& name : requireList(columnNames)) _columns.push_back(&_row.set(toMasterCell(name).toText(), {}));
}

const MasterRow& MasterHeader::toRow(const Json& cells) {
    const size_t filled = requireList(cells).size();
    // Runs over the header, not the cells, so a short row also clears what the row before it left:
    // with 5 columns and 3 cells, the last 2 become absent.
    for (size_t column = 0; column < _columns.size(); ++column) {
        *_columns[column] = column < filled ? toMasterCell(cells[column]) : MasterCell();
    }
    return _row;
}

}  // namespace game
