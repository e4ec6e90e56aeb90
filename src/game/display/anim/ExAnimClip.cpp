/*
 * Adds signals to an animation clip by comparing its frame at each update with the one seen
 * before.
 */
#include "game/display/anim/ExAnimClip.h"

#include "orvel/async/Futures.h"

namespace game {

ExAnimClip::ExAnimClip(AnimTimelinePtr timeline, double frameRate, bool isSelfDriven)
    : DisplayActor(std::move(timeline), frameRate, isSelfDriven) {}

Future<> ExAnimClip::playOnce() {
    // Frames count from 1, so 0 matches none and the first frame is reported even if the clip
    // already stood on it.
    prevFrame = 0;
    setLoop(false);
    gotoAndPlay(1);
    return Futures::next(sigComplete);
}

void ExAnimClip::update(double dt) {
    // Noted first, since a listener may send the clip to another frame.
    if (const int frame = currentFrame(); std::exchange(prevFrame, frame) != frame) reportFrame(frame);
    DisplayActor::update(dt);
}

void ExAnimClip::reportFrame(int frame) {
    // Labels are compared, not sequences, so passing between two sequences of the same label sends
    // nothing.
    if (const AnimSequence* sequence = timeline().sequenceAt(frame); sequence && sequence->label != _prevLabel) {
        _prevLabel = sequence->label;
        sigChangeLabel.dispatch(sequence->label, sequence->startFrame);
    }
    if (frame == totalFrames()) sigComplete.dispatch();
}

}  // namespace game
