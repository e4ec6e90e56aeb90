/*
 * Computes the scroll position along one axis as a small state machine. A drag runs through
 * `grab`, `dragTo` and `release`, while `advance` measures the finger's speed and later moves the
 * content. A throw slows down in `coast` and then always hands over to `glide`, which brings the
 * position within the ends and to rest.
 */
#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr double PULL_BEYOND_END = 0.5;
// Rates of exponential decay, per second.
constexpr double FRICTION = 2.6;
constexpr double FRICTION_BEYOND_END = 32;
constexpr double GLIDE_RATE = 14;
/// How quickly the measured speed of the finger forgets the past.
constexpr double VELOCITY_RATE = 30;
// Units a second.
constexpr double SLOWEST_THROW = 20;
constexpr double SLOWEST_FLIGHT = 120;
constexpr double FASTEST_THROW = 3000;
constexpr double ARRIVAL_DISTANCE = 0.2;

}  // namespace

double ScrollAxis::withinEnds(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

bool ScrollAxis::isFlying() const {
    return _motion == Motion::THROWN && std::abs(_velocity) > SLOWEST_FLIGHT;
}

void ScrollAxis::setMaximum(double maximum) {
    _maximum = std::max(0.0, maximum);
    // While in motion the position may lie beyond an end; `glide` brings it back instead of a
    // sudden jump.
    if (_motion == Motion::AT_REST) _position = withinEnds(_position);
}

void ScrollAxis::jumpTo(double position) {
    _motion = Motion::AT_REST;
    // `std::clamp` would let NaN through, and it would then stay in the position.
    _position = std::isnan(position) ? 0 : withinEnds(position);
}

void ScrollAxis::glideBy(double distance) {
    if (_motion == Motion::HELD) return;
    // A running glide is extended from its goal, not from where it is: two calls of 48 from 0 lead
    // to 96.
    _anchor = withinEnds((_motion == Motion::GLIDING ? _anchor : _position) + distance);
    _motion = Motion::GLIDING;
}

void ScrollAxis::grab() {
    _motion = Motion::HELD;
    // Undoes the halving of `dragTo`, so that content caught beyond an end does not jump. With a
    // maximum of 100 and a position of 120 the anchor is 140, which `dragTo(0)` maps to 120 again.
    _anchor = std::lerp(withinEnds(_position), _position, 1 / PULL_BEYOND_END);
    _previousPosition = _position;
    _velocity = 0;
}

void ScrollAxis::dragTo(double distance) {
    if (_motion != Motion::HELD) return;
    const double wanted = _anchor + distance;
    _position = std::lerp(withinEnds(wanted), wanted, PULL_BEYOND_END);
}

void ScrollAxis::release() {
    if (_motion != Motion::HELD) return;
    // Beyond an end the speed is dropped, so the next `coast` turns straight into a glide back.
    _velocity = _position == withinEnds(_position) ? std::clamp(_velocity, -FASTEST_THROW, FASTEST_THROW) : 0;
    _motion = Motion::THROWN;
}

void ScrollAxis::advance(double seconds) {
    if (seconds <= 0) return;
    switch (_motion) {
        case Motion::AT_REST: return;
        case Motion::THROWN: return coast(seconds);
        case Motion::GLIDING: return glide(seconds);
        case Motion::HELD:
            const double latest = (_position - std::exchange(_previousPosition, _position)) / seconds;
            // The exponent makes the smoothing independent of the frame rate; at 1/60 s about 61%
            // of the old speed remains.
            _velocity = std::lerp(latest, _velocity, std::exp(-VELOCITY_RATE * seconds));
    }
}

void ScrollAxis::coast(double seconds) {
    // A glide by 0 aims at the nearest position within the ends.
    if (std::abs(_velocity) < SLOWEST_THROW) return glideBy(0);
    _position += _velocity * seconds;
    _velocity *= std::exp(-(_position == withinEnds(_position) ? FRICTION : FRICTION_BEYOND_END) * seconds);
}

void ScrollAxis::glide(double seconds) {
    const double goal = withinEnds(_anchor);
    _position = std::lerp(goal, _position, std::exp(-GLIDE_RATE * seconds));
    if (std::abs(_position - goal) < ARRIVAL_DISTANCE) jumpTo(goal);
}

}  // namespace platform
