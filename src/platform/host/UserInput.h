#pragma once

#include "platform/display/input/Touch.h"

namespace platform {

class StageText;

/// The one way by which the player's input enters a run, from the window and from a script alike.
/// Points are logical units. What a listener throws is reported as uncaught.
struct UserInput {
    UserInput() = delete;

    static void touch(TouchPhase phase, Point point);
    static void wheel(Point point, double notches);
    /// Closes a native dialog, or else goes to the app.
    static void back();
    /// The field that typing would reach; null when there is none, or a dialog covers it.
    static StageText* keyboardTarget();
};

}  // namespace platform
