#pragma once

#include <memory>
#include <vector>

namespace game {

struct Command;

/// Commands are shared, so that one that is running outlives the erasure of its event.
using CommandPtr = std::shared_ptr<Command>;
using Script = std::vector<CommandPtr>;

}  // namespace game
