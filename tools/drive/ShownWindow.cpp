/*
 * Routes a run's picture and sound through a real window, presenting only when the renderer
 * reports that it has drawn.
 */
#include "drive/ShownWindow.h"

#include "platform/audio/SoundSystem.h"
#include "platform/display/Stage.h"

namespace drive {

// At least 1, since the frame count is divided by it.
ShownWindow::ShownWindow(PixelSize screen, int everyFrames)
    : _window("ミョルネ勇者", screen), _everyFrames(std::max(everyFrames, 1)) {
    _renderer.setSurfaceKeepsPicture(_window.keepsPicture());
}

void ShownWindow::attach(HeadlessPhone& phone) {
    SoundSystem::current().mixer = _audio.mixer();
    platform::Stage::current().setRendererSource([this]() -> Renderer& { return _renderer; });
    // The callback holds `this`, so the phone must not finish frames after this object is gone.
    phone.onFrameDone = [this] {
        if (Runtime::current().frameCount() % _everyFrames == 0) show();
    };
}

void ShownWindow::show() {
    const PixelSize surface = _window.surfaceSize();
    if (_renderer.drawFrame(platform::Stage::current(), surface.width, surface.height)) _window.present();
}

}  // namespace drive
