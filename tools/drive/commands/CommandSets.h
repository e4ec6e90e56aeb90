#pragma once

#include <functional>

#include "drive/Command.h"

namespace game {
class UserData;
}

namespace drive {

// A file a set. To add commands, add a row to a set, or a set here; then describe them in docs/testing.md.

Commands inputCommands();
Commands screenCommands();
Commands lifecycleCommands();
Commands monkeyCommands();
Commands setUpCommands();
Commands sceneCommands();
Commands hintCommands();
Commands mapCommands();
Commands battleCommands();
Commands playerCommands();
Commands recordCommands();

inline constexpr Commands (*COMMAND_SETS[])() = {
    inputCommands, screenCommands, lifecycleCommands, monkeyCommands, setUpCommands,  sceneCommands,
    mapCommands,   battleCommands, hintCommands,      playerCommands, recordCommands,
};

/// Waits until the game has read its save, which would overwrite whatever was set before.
game::UserData& loadedRecord(Driver& driver);
/// Does what leaving the title does, takes the route and waits for its end.
void takeRoute(Driver& driver, const std::function<void()>& route);

}  // namespace drive
