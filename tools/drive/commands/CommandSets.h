#pragma once

#include "drive/Command.h"

namespace drive {

// A file a set. To add commands, add a row to a set, or a set here; then describe them in docs/testing.md.

Commands inputCommands();
Commands screenCommands();
Commands lifecycleCommands();
Commands monkeyCommands();
Commands setUpCommands();

inline constexpr Commands (*COMMAND_SETS[])() = {
    inputCommands, screenCommands, lifecycleCommands, monkeyCommands, setUpCommands,
};

}  // namespace drive
