#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/DataDirectory.h"
#include "platform/host/window/FramePacer.h"
#include "platform/host/window/LinuxShell.h"
#include "platform/host/window/Window.h"

namespace platform {

/// One run of the game in a window, with sound, in real time. The game is launched once this exists.
class WindowHost {
public:
    /// Throws a plain message when the game cannot run here. The renderer keeps its shader programs in `programCache`,
    /// when one is given, so that later runs show their first picture sooner.
    WindowHost(const std::string& title, const LaunchOptions& options, const FilePath& dataDirectory,
               const FilePath& programCache = {});

    /// Until the window is closed or the app exits. The window shows the stage at once, before the first update.
    void run();
    /// One turn of the loop: input, the updates that are due, a picture if it has changed, and a rest.
    void turn();

private:
    void showIcon();
    void deliverEvents();
    void followCaret();
    bool draw();
    static bool takesTouches();

    DataDirectory _dataDirectory;
    Window _window;
    Renderer _renderer;
    /// Opened once the first picture shows, which it would otherwise hold up.
    std::optional<AudioDevice> _audio;
    LinuxShell _shell;
    FramePacer _pacer;
    /// Whether the first picture that takes a touch has been noted, when moments are noted at all.
    bool _readyNoted = !notesMoments();
    std::chrono::steady_clock::time_point _lastTurn = std::chrono::steady_clock::now();
    /// Last, so that it ends while all that it uses is still there.
    Runtime _runtime;
};

}  // namespace platform
