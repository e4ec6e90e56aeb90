#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace game {

/// The enumerator that a master table names, given the names of all of them in their order.
template <class Enum>
std::optional<Enum> enumByName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace game
