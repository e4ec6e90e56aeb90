#pragma once

#include "game/display/anim/ExAnimClip.h"
#include "game/model/event/commands/ScreenCommands.h"

namespace game {

/// An animation on a map, with the command that would start it again.
class ExAnimClipWithAnimation : public ExAnimClip {
public:
    ExAnimClipWithAnimation(AnimTimelinePtr timeline, cmd::Animation command)
        : ExAnimClip(std::move(timeline)), animation(std::move(command)) {}

    const cmd::Animation animation;
};

}  // namespace game
