#pragma once

#include "kestrun/Prelude.h"
#include "platform/display/texture/Bitmap.h"

namespace kestrun {

/// Opaque pictures of the display, in the device's pixels.
struct ScreenShotUtil {
    ScreenShotUtil() = delete;

    /// The viewport without its banner strip, or else the whole screen.
    static Bitmap capture(bool viewportOnly = true);
    /// An area in the stage's units.
    static Bitmap captureWithRect(const Rectangle& area);
};

}  // namespace kestrun
