#pragma once

#include "drive/Prelude.h"
#include "platform/audio/AudioDevice.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/DataDirectory.h"
#include "platform/host/headless/HeadlessPhone.h"
#include "platform/host/window/Window.h"

namespace drive {

/// The game's own window, renderer and audio device, through which a run of the driver draws and sounds as the game
/// does in its window, so that it takes the memory that the game takes there: its shader programs, too, come from
/// where the game keeps them rather than from the compiler. It outlives the runs of a driver.
class ShownWindow {
public:
    /// A window for that screen, which draws every `everyFrames`-th frame, when it has changed, and shows it. Throws
    /// without a display.
    ShownWindow(PixelSize screen, int everyFrames);

    /// The current run draws, takes its screenshots and sounds here.
    void attach(HeadlessPhone& phone);

private:
    void show();

    platform::Window _window;
    platform::Renderer _renderer{platform::UploadedPixels::DROPPED, platform::DataDirectory::cachePath()};
    platform::AudioDevice _audio;
    int _everyFrames;
};

}  // namespace drive
