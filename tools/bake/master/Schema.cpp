/*
 * Expands the description of a table into the flat columns of its baked form, in which a list
 * column becomes numbered groups.
 */
#include "bake/master/Schema.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

// Works on temporaries only, so that calls can be chained onto a freshly made column.
Column Column::required() && {
    isRequired = true;
    return std::move(*this);
}

Column Column::naming(Lookup target) && {
    lookup = target;
    return std::move(*this);
}

// With firstNumber 1, entry 0 turns "lb{}:type" into "lb1:type".
Column ListColumn::columnOf(int entry, std::size_t piece) const {
    Column column = pieces[piece];
    column.name = fmt::format(fmt::runtime(column.name), firstNumber + entry);
    return column;
}

bool TableSchema::hasSourceColumn(std::string_view column) const {
    return std::ranges::find(columns, column, &Column::name) != columns.end() ||
           std::ranges::find(lists, column, &ListColumn::name) != lists.end();
}

// Goes entry by entry, giving kinds:1, num:1, kinds:2 and so on; boxToJson() relies on this order.
std::vector<Column> TableSchema::bakedColumns() const {
    std::vector<Column> baked = columns;
    for (const ListColumn& list : lists) {
        for (int entry = 0; entry < list.maxEntries; ++entry) {
            for (std::size_t piece = 0; piece < list.pieces.size(); ++piece)
                baked.push_back(list.columnOf(entry, piece));
        }
    }
    return baked;
}

}  // namespace bake
