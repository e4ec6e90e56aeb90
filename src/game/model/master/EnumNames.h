#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace game {

/// The names of an enumeration's constants in the order of their values, from 0. An empty name marks a gap.
using EnumNames = std::span<const std::string_view>;

template <class Enum>
std::optional<Enum> enumById(EnumNames names, int id) {
    if (id < 0 || id >= std::ssize(names) || names[id].empty()) return std::nullopt;
    return static_cast<Enum>(id);
}

/// The enumerator that a master table names.
template <class Enum>
std::optional<Enum> enumByName(EnumNames names, std::string_view name) {
    return enumById<Enum>(names, static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

}  // namespace game
