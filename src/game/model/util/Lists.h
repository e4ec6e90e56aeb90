#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/model/Prelude.h"

namespace game {

bool contains(const auto& list, const auto& element) {
    return std::ranges::find(list, element) != std::ranges::end(list);
}

/// Appends, in order, each element that the list does not hold yet.
template <class T>
void appendMissing(std::vector<T>& list, const std::vector<T>& elements) {
    for (const T& element : elements) {
        if (!contains(list, element)) list.push_back(element);
    }
}

/// The elements that pass the test, in their order.
template <class T>
std::vector<T> filtered(const std::vector<T>& list, auto test) {
    std::vector<T> passed;
    std::ranges::copy_if(list, std::back_inserter(passed), test);
    return passed;
}

/// A copy of the key's value; 0, null or empty when the map lacks the key.
template <class Map>
typename Map::mapped_type valueOrDefault(const Map& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// The first row of a table whose field has that value, or null.
template <class Table>
const std::ranges::range_value_t<Table>* findRow(const Table& table, const auto& value, auto field) {
    const auto found = std::ranges::find(table, value, field);
    return found == std::ranges::end(table) ? nullptr : &*found;
}

}  // namespace game
