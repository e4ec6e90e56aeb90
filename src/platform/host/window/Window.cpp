/*
 * Opens SDL's video, a window fitted to the monitor and an OpenGL ES 3 context, in that order, and
 * closes them in reverse. While they live, it converts between the stage's units, the window's
 * units and the surface's pixels, and keeps the input method beside the caret. Presenting swaps
 * the buffers, and the first swap is noted for start-up timing.
 */
#include "platform/host/window/Window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/display/Stage.h"

namespace platform {
namespace {

/// Leaves room for the title bar and a little air.
constexpr double SHARE_OF_MONITOR = 0.92;

/// SDL falls back on drawing to nowhere, which is only right when it was asked for.
bool hasVisibleDisplay() {
    // Has to run after the video has started: before that SDL gives a null name, from which no
    // string_view may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

PixelSize fittedToMonitor(PixelSize size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    // The 1.0 keeps a window from being enlarged, and only the height gives up a share for the
    // title bar. For 1000 × 2000 in a room of 1920 × 1040 the candidates are 1, 1.92 and 0.4784,
    // so the window becomes 478 × 957.
    const double scale = std::min({1.0, 1.0 * room.w / size.width, SHARE_OF_MONITOR * room.h / size.height});
    return {static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))};
}

/// A surface's pixels are otherwise undefined after each swap, so every picture would be drawn whole, even where only a
/// blinking text changes. Only EGL can ask, and the game asks SDL for it.
bool askToKeepPicture() {
    // Needs the context to be current. Under a driver that does not use EGL there is no current
    // display, and the answer is false.
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    // The setting is read back, so true means that the surface itself reports it.
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Window::Display::Display() {
    // Hints come before the video starts, since SDL reads some of them while starting. Extended
    // text makes long compositions arrive as SDL_TEXTEDITING_EXT, forcing EGL on X11 is what lets
    // askToKeepPicture() work there, and click-through delivers the click that focuses the window
    // as a click too.
    SDL_SetHint(SDL_HINT_APP_NAME, "velquin");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && hasVisibleDisplay()) return;
    // A constructor that throws gets no destructor call, so the video is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("There is no display to open the window on. Start the game from a graphical desktop.");
}

Window::Display::~Display() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL applies these when it creates the window and the context, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    size = fittedToMonitor(size);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // Catches a failed window as well as a failed context. The members built so far clean up after
    // the throw.
    if (!_context)
        throw Error(fmt::format("The game needs OpenGL ES 3, which this system lacks ({}).", SDL_GetError()));

    // The smaller value wins, so a window fitted to a tiny monitor is not forced to grow past its
    // opening size.
    SDL_SetWindowMinimumSize(_window.get(), std::min(size.width, 160), std::min(size.height, 240));
    SDL_GL_SetSwapInterval(1);
    _keepsPicture = askToKeepPicture();
    // SDL 2 turns text input on by itself on a desktop. Turning it off matches the empty `_caret`,
    // from which setCaret() tells when to start it.
    SDL_StopTextInput();
}

void Window::setIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels without copying or changing them. SDL keeps its own
    // copy for the window, so the surface can go straight after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Bitmap::Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
        icon.width() * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

PixelSize Window::surfaceSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

Matrix Window::stageMatrix() const {
    // Window units, not pixels, because SDL gives mouse positions and takes the caret's place in
    // them.
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return Stage::current().surfaceMatrix(size.width, size.height);
}

void Window::setCaret(std::optional<Rectangle> caret) {
    // Converted and rounded before the comparison, so a resize counts as a move of the caret,
    // while a call that changes nothing on the window's grid ends at the next line.
    if (caret) caret = stageMatrix().boundsOf(*caret).rounded();
    if (caret == _caret) return;
    if (!caret) SDL_StopTextInput();
    if (caret && !_caret) SDL_StartTextInput();
    if (caret) {
        const Rectangle& area = *caret;
        const SDL_Rect place{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                             static_cast<int>(area.height)};
        SDL_SetTextInputRect(&place);
    }
    _caret = caret;
}

void Window::present() {
    SDL_GL_SwapWindow(_window.get());
    if (!std::exchange(_presented, true)) noteMoment("first-picture");
}

bool notesMoments() {
    static const bool wanted = std::getenv("VELQUIN_TIMINGS") != nullptr;
    return wanted;
}

void noteMoment(std::string_view what) {
    if (!notesMoments()) return;
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    fmt::print(stderr, "{} {:.6f}\n", what, now.count());
    std::fflush(stderr);
    // Ends the process at the first moment noted, without running destructors, hence the flush
    // before it.
    if (std::string_view(std::getenv("VELQUIN_TIMINGS")) == "exit") std::_Exit(0);
}

}  // namespace platform
