#pragma once

#include "game/display/Kit.h"

namespace game {

/// Counts a number up in a text field. Its caller adds it to the actor loop, and removes it.
class CountupActor : public InvisibleActor {
public:
    /// With nothing to count it only pauses for a moment.
    Future<> start(int startValue, int goalValue, double seconds, TextField* textField);

private:
    void updateCount(double dt);

    int _startValue = 0;
    int _goalValue = 0;
    double _seconds = 0;
    double _elapsed = 0;
    Ref<TextField> _textField;
    Completer<> _completer;
};

}  // namespace game
