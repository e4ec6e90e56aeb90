#pragma once

#include <map>
#include <string>

#include "bake/Prelude.h"
#include "platform/core/Json.h"

namespace bake {

/// One property of a layer through time.
class MotionTrack {
public:
    struct Key {
        double value = 0;
        /// Shapes the way to the next key.
        std::string ease = "linear";
    };

    /// By frame.
    std::map<int, Key> keys;

    /// What the game's player will show; 0 without keys.
    double valueAt(int frame) const;
    std::uint32_t colourAt(int frame) const;
    /// Each value becomes value * factor + offset.
    void transform(double factor, double offset);
};

/// One layer, in frames counted from its own start and under the names of docs/formats.md.
struct Motion {
    std::map<std::string, MotionTrack> tracks;
    /// What it shows from a frame on; null for nothing.
    std::map<int, Json> subjects;
    /// The anchor and the blend mode.
    Json style = Json::object();
    /// Frames of the timeline that pass before it starts.
    int delay = 0;

    /// The frame of the timeline on which its last key falls.
    int lastFrame() const;
    /// The layer's keys in a timeline of that length. What reaches past the end comes round at the start.
    Json toKeys(int frames) const;
};

}  // namespace bake
