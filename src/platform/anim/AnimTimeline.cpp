/*
 * Looks up labelled runs by frame or by label, with null for no match.
 */
#include "platform/anim/AnimTimeline.h"

#include "platform/anim/AnimLayer.h"

namespace platform {

// This and the destructor stand here because their vectors need `AnimLayer` and `AnimSound` whole,
// which the header only declares.
AnimTimeline::AnimTimeline() = default;

AnimTimeline::~AnimTimeline() = default;

const AnimSequence* AnimTimeline::sequenceAt(int frame) const {
    for (const AnimSequence& sequence : sequences)
        if (frame >= sequence.startFrame && frame <= sequence.endFrame) return &sequence;
    return nullptr;
}

const AnimSequence* AnimTimeline::findSequence(std::string_view label) const {
    const auto found = std::ranges::find(sequences, label, &AnimSequence::label);
    return found == sequences.end() ? nullptr : &*found;
}

}  // namespace platform
