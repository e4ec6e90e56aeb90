// The least that the game could do: open the window that it opens, clear it, show it once and end. bench/startup
// measures the game against it.

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/host/window/Window.h"

int main() try {
    platform::Window window("ミョルネ勇者", {640, 1136});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velquin-floor: {}\n", error.what());
    return 1;
}
