#pragma once

#include "game/scenes/home/input/NameBalloon.h"

namespace game {

/// The suggested names, drawn once and handed out so that none is on the screen twice while there are enough.
struct RandomNameHelper {
    RandomNameHelper() = delete;

    /// Does nothing while the last suggestions are still there.
    static void prepare();
    /// The same, drawing a few names a frame.
    static Future<> prepareOverFrames();
    /// Null when there is no suggestion at all.
    static Ref<NameBalloonActorSprite> createNameBalloon(double speed);
    /// The balloon's name may be handed out again.
    static void giveBack(const NameBalloonActorSprite& balloon);
    static void dispose();
};

}  // namespace game
