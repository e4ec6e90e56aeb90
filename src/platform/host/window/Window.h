#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/geometry/Matrix.h"
#include "platform/host/NativeApplication.h"

struct SDL_Window;

namespace platform {

class Bitmap;

/// A resizable window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    /// SDL's video, connected to the display, for as long as it lives; a window holds one of its own. Throws a plain
    /// message without a display. Opening it costs far less before the program starts its first thread: the input
    /// method reads its table of key sequences a character at a time, and each read then takes and gives back a lock.
    class Display {
    public:
        Display();
        Display(const Display&) = delete;
        ~Display();
    };

    /// As near to that size as the monitor allows. Throws a plain message without a display or without OpenGL.
    Window(const std::string& title, PixelSize size);

    void setIcon(const Bitmap& icon);
    /// The surface in pixels: more than the window's own units on a dense monitor.
    PixelSize surfaceSize() const;
    /// From the stage's units to the window's own.
    Matrix stageMatrix() const;
    /// Lets the input method work, with its candidates beside the caret (in the stage's units); none turns it off.
    void setCaret(std::optional<Rectangle> caret);
    void present();
    bool hasPresented() const { return _presented; }
    /// Whether the surface keeps its picture when it is presented, so that the next needs drawing only where it
    /// differs. Asked for of the driver, which may refuse.
    bool keepsPicture() const { return _keepsPicture; }

private:
    Display _display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<Rectangle> _caret;
    bool _presented = false;
    bool _keepsPicture = false;
};

/// Whether VELQUIN_TIMINGS is in the environment.
bool notesMoments();
/// If so, prints the moment in seconds since 1970 on the standard error,
/// for measuring how soon a window shows something; bench/startup reads it.
void noteMoment(std::string_view what);

}  // namespace platform
