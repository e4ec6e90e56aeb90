#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "orvel/core/Actor.h"
#include "platform/display/DisplayObject.h"

namespace game {

/// Jolts one display object at a time. It works only while it is in the actor loop, where its owner puts it.
class Shaker : public InvisibleActor {
public:
    /// Shakes with a shaker of its own, which leaves the loop afterwards or with its target.
    static Future<> shakeOnce(DisplayObject* target, double seconds, int strength = 5, bool noChangeScale = false);

    /// The target moves up to `strength` units left and up, a little enlarged so that no gap shows beside it.
    /// While a shake runs, a further call starts nothing and completes on the next frame.
    Future<> shake(DisplayObject* target, double seconds, int strength = 5, bool noChangeScale = false);
    /// Ends a running shake now, and puts its target back.
    void finish();

private:
    struct Shake {
        WeakRef<DisplayObject> target;
        Point startPosition;
        std::optional<Point> startScale;
        double secondsLeft;
        int strength;
        Completer<> completer;
    };

    void jolt(double dt);

    std::optional<Shake> _shake;
};

}  // namespace game
