#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Error.h"

namespace platform {

/// How a program that runs the game ends when it cannot start: with a line on the standard error, and in a window of
/// its own, for a player who started it from the desktop's menu sees no terminal.
class StartUp {
public:
    /// Shows the title and the message until the player closes it; false when no window can be shown.
    using Window = std::function<bool(const std::string& title, const std::string& message)>;

    /// A mistake that the start has printed already, such as a wrong option: only the window is left to show.
    class Printed : public Error {
    public:
        Printed(int exitCode, const std::string& message) : Error(message), exitCode(exitCode) {}
        int exitCode;
    };

    StartUp() = delete;

    /// Gives the exit code of `start`, or else tells what it threw and gives 1 (or a Printed error's own code).
    static int run(std::string_view program, const std::function<int()>& start, const Window& window = messageBox);
    /// SDL's message box, over no window of the game's.
    static bool messageBox(const std::string& title, const std::string& message);

    static constexpr const char* TITLE = "起動できません";
};

}  // namespace platform
