#pragma once

#include <cstddef>

namespace game::cmd {

/// A list of command kinds. Each header of this folder lists its own; Command.h joins them into `All`.
template <class... Kinds>
struct List {
    static constexpr std::size_t SIZE = sizeof...(Kinds);
};

}  // namespace game::cmd
