#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimLayer;
struct AnimSound;

/// A labelled run of frames.
struct AnimSequence {
    std::string label;
    int startFrame = 1;
    int endFrame = 1;
};

/// The unchanging description of one animation. Frames count from 1.
struct AnimTimeline {
    AnimTimeline();
    ~AnimTimeline();

    /// Null when there is none.
    const AnimSequence* sequenceAt(int frame) const;
    const AnimSequence* findSequence(std::string_view label) const;

    std::string name;
    int totalFrames = 1;
    double frameRate = 24;
    bool loops = true;
    /// In the order of their frames.
    std::vector<AnimSequence> sequences;
    std::vector<int> stopFrames;
    std::vector<AnimSound> sounds;
    std::vector<AnimLayer> layers;
};

using AnimTimelinePtr = std::shared_ptr<const AnimTimeline>;

}  // namespace platform
