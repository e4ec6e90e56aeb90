/*
 * Writes a running number into a text field on each update and completes its future when the time
 * is up.
 */
#include "game/scenes/home/show/CountupActor.h"

namespace game {

Future<> CountupActor::start(int startValue, int goalValue, double seconds, TextField* textField) {
    textField->setText(std::to_string(startValue));
    if (startValue == goalValue) return Futures::delayed(0.5);

    _startValue = startValue;
    _goalValue = goalValue;
    _seconds = seconds;
    _elapsed = 0;
    _textField = textField;
    // A new completer for each count lets the same actor be started again.
    _completer = {};
    setUpdateFunc(this, &CountupActor::updateCount);
    return _completer.future();
}

void CountupActor::updateCount(double dt) {
    _elapsed += dt;
    if (_elapsed < _seconds) {
        // Linear in time: from 0 to 100 in 1.5 seconds, it reads 33 after 0.5.
        _textField->setText(std::to_string(toInt32((_goalValue - _startValue) * _elapsed / _seconds) + _startValue));
        return;
    }
    _textField->setText(std::to_string(_goalValue));
    noWork();
    _completer.complete();
}

}  // namespace game
