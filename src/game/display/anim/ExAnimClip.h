#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "orvel/core/ActorSprite.h"
#include "platform/anim/AnimClip.h"

extern template class orvel::DisplayActor<platform::AnimClip>;

namespace game {

/// An animation clip that is an actor while on the stage. Its frames advance in real time by themselves; the signals
/// report what its updates see, so a sleeping clip misses what passes meanwhile.
class ExAnimClip : public DisplayActor<AnimClip> {
public:
    /// A negative frame rate stands for the timeline's own.
    explicit ExAnimClip(AnimTimelinePtr timeline, double frameRate = -1, bool isSelfDriven = true);

    /// Plays from the first frame without looping, and completes on the last.
    Future<> playOnce();

    void update(double dt) override;

    /// The frame seen at the last update.
    int prevFrame = 0;
    /// The clip has come to its last frame: once in each loop.
    Signal<> sigComplete;
    /// The clip has entered a sequence of another label; with that sequence's first frame.
    Signal<const std::string&, int> sigChangeLabel;

private:
    void reportFrame(int frame);

    std::string _prevLabel;
};

}  // namespace game
