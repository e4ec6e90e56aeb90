/*
 * Runs a program's start and turns what it throws into an exit code and a window.
 */
#include "platform/host/StartUp.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdio>

namespace platform {

int StartUp::run(std::string_view program, const std::function<int()>& start, const Window& window) {
    try {
        return start();
    } catch (const Printed& mistake) {
        // Caught ahead of the general case, which would print the message a second time and give
        // 1.
        window(TITLE, mistake.what());
        return mistake.exitCode;
    } catch (const std::exception& error) {
        // Printed before the window, so the line is there even when no window can be shown.
        fmt::print(stderr, "{}: {}\n", program, error.what());
        window(TITLE, error.what());
        return 1;
    }
}

bool StartUp::messageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace platform
