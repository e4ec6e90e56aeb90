/*
 * Makes an OpenGL ES 3 context with a pbuffer surface on EGL's surfaceless platform, and makes it
 * current on the calling thread. The constructor and the destructor each ask for the display anew
 * instead of storing it: EGL gives the same display for the same arguments, and initializing it
 * again changes nothing.
 */
#include "platform/host/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

void requireEgl(bool succeeded) {
    if (!succeeded)
        throw Error(fmt::format("OpenGL ES 3 cannot draw off screen here (EGL error {:#x})", eglGetError()));
}

/// Stays open for the process: loading the driver takes longer than most tests.
EGLDisplay surfacelessDisplay() {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    requireEgl(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr));
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    const EGLDisplay display = surfacelessDisplay();
    // clang-format off
    constexpr EGLint WANTED[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when no configuration matches, so the count is checked too.
    // The API is bound first because eglCreateContext makes a context for whichever API is bound
    // on the thread.
    requireEgl(eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, WANTED, &config, 1, &count) && count > 0);

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _surface = eglCreatePbufferSurface(display, config, size);
    _context = eglCreateContext(display, config, EGL_NO_CONTEXT, VERSION);
    requireEgl(_surface && _context && eglMakeCurrent(display, _surface, _surface, _context));
}

OffscreenContext::~OffscreenContext() {
    const EGLDisplay display = surfacelessDisplay();
    // Released only while it is still the current one, so that a context made current since then
    // stays in place.
    if (eglGetCurrentContext() == _context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, _context);
    eglDestroySurface(display, _surface);
}

}  // namespace platform
