#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/Orvel.h"

namespace game {

/// Fires once, on the first frame on which its time has passed. The actor loop keeps it until then.
class TimerActor : public InvisibleActor {
public:
    void start(double seconds) {
        waitTime = seconds;
        passedTime = 0;
        setUpdateFunc(this, &TimerActor::updateMonitor);
        $o()->addActor(this);
    }

    /// Before its time, this cancels it.
    void dispose() {
        noWork();
        $o()->removeActor(this);
    }

    double waitTime = 0;
    double passedTime = 0;
    Signal<TimerActor*> sigComplete;

private:
    void updateMonitor(double seconds) {
        passedTime += seconds;
        if (passedTime < waitTime) return;
        sigComplete.dispatch(this);
        dispose();
    }
};

}  // namespace game
