/*
 * Draws the full bar once and then shows values by setting the batch's width, at once or through a
 * tween; _current takes the new value immediately in both cases.
 */
#include "kestrun/display/meter/QuadBatchMeter.h"

#include "orvel/animation/OJuggler.h"
#include "orvel/core/Orvel.h"

namespace kestrun {

QuadBatchMeter::QuadBatchMeter(int meterWidth, double max, double current)
    : _meterWidth(meterWidth), _max(max), _current(current) {}

void QuadBatchMeter::setUp() {
    initView();
    // Measured before setWidth below shrinks the bar.
    if (_meterWidth == 0) _meterWidth = toInt32(width());
    setWidth(barLength());
}

void QuadBatchMeter::refresh(double current, double max, int meterWidth) {
    _current = current;
    if (max != KEEP) _max = max;
    if (meterWidth != KEEP) _meterWidth = meterWidth;
    setWidth(barLength());
}

Future<> QuadBatchMeter::refreshWithAnimation(double current, double seconds) {
    _current = current;
    return $o()->juggler()->otween(this, seconds).width(barLength()).play();
}

int QuadBatchMeter::barLength() const {
    // Width 100 at 30 of 120 gives 25; results outside 0 to 100 are clamped.
    return std::max(0, std::min(toInt32(_meterWidth * (_current / _max)), _meterWidth));
}

}  // namespace kestrun
