#pragma once

#include "orvel/animation/OTween.h"
#include "orvel/async/Future.h"
#include "platform/anim/Juggler.h"

namespace orvel {

/// A tween clock with a speed, advanced by a parent clock. The framework has the root one, and each scene its own.
class OJuggler : public Juggler {
public:
    void advanceTime(double seconds) override { Juggler::advanceTime(seconds * speed); }

    Future<> delay(double seconds);
    /// Completes at the next advance.
    Future<> later() { return delay(0); }

    /// `juggler->otween(window, 0.3, Easing::EASE_OUT).y(120).alpha(1).play()`. Without a target it only takes its
    /// time.
    OTween& otween(Object* target, double seconds, Easing easing = Easing::LINEAR);

    void start(Juggler* parent);
    /// Drops every tween and delay, whose futures then never settle. The clock can be started again.
    void stop();
    /// Both tell whether that changed anything.
    bool pause();
    bool resume();

    double speed = 1;

private:
    WeakRef<Juggler> _parent;
};

}  // namespace orvel
