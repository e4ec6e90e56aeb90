/*
 * Shows the guide in one of two poses, each a clip made from the shared AnimHelper. The
 * constructor already plays the standing pose, so the bundle has to be loaded before.
 */
#pragma once

#include "game/display/anim/AnimHelper.h"

namespace game {

/// The figure of the guide.
class RuzavuContainer : public Sprite {
public:
    static constexpr int RUZAVU_X = 22;
    static constexpr int RUZAVU_Y = 134;

    explicit RuzavuContainer(AnimHelper* anim) : _anim(anim) { stand(); }

    void stand() { play("ruzavu_normal"); }
    void openArm() { play("ruzavu_open_arm"); }

private:
    void play(std::string_view timeline) {
        // Removing the old clip first keeps a single pose on display.
        removeChildren(0, -1, true);
        const Ref<ExAnimClip> clip = addChild(_anim->createExAnimClip(timeline));
        clip->setPosition(RUZAVU_X, RUZAVU_Y);
        clip->play();
    }

    Ref<AnimHelper> _anim;
};

}  // namespace game
