#include "platform/host/window/FramePacer.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr double MAX_CATCH_UP_FRAMES = 6;
/// A frame may be this share early. Otherwise the jitter of a 60 Hz monitor would give none and then two in turn.
constexpr double EARLY_SHARE = 0.25;

}  // namespace

int FramePacer::advance(double seconds) {
    _owed = std::min(_owed + seconds / Runtime::FRAME_SECONDS, MAX_CATCH_UP_FRAMES);
    const int frames = _owed < 1 - EARLY_SHARE ? 0 : std::max(static_cast<int>(_owed), 1);
    _owed -= frames;
    return frames;
}

double FramePacer::secondsToNextFrame() const {
    return (1 - _owed) * Runtime::FRAME_SECONDS;
}

}  // namespace platform
