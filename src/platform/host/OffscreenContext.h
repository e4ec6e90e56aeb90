#pragma once

namespace platform {

/// An OpenGL ES 3 context that needs no display. It is current on this thread for as long as it lives.
class OffscreenContext {
public:
    /// With a surface of that size. Throws a plain message when the system cannot draw.
    explicit OffscreenContext(int width = 1, int height = 1);
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _surface;
    void* _context;
};

}  // namespace platform
