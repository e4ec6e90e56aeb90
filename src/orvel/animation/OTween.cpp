/*
 * Moves an object's properties along with the time of a clock. Each property call adds a track
 * with a reader, a writer and an end value, and play() puts the tween on its clock. From then on
 * advanceTime() turns the elapsed time into a pass and a ratio, which showPass() writes through
 * the tracks. finish() writes the last values, runs the handlers and then completes the future.
 */
#include "orvel/animation/OTween.h"

#include "orvel/util/ColorUtil.h"
#include "platform/display/Colorable.h"
#include "platform/display/DisplayObject.h"

namespace orvel {
namespace {

std::uint32_t blendColors(std::uint32_t from, std::uint32_t to, double progress) {
    const auto channel = [=](int (*of)(std::uint32_t)) {
        // Progress beyond 1 would carry a channel out of its byte: from 200 to 255 at 1.1 gives
        // 260.5, which is held at 255.
        return std::clamp(toInt32(of(from) + (of(to) - of(from)) * progress), 0, 255);
    };
    return ColorUtil::toRgb(channel(ColorUtil::getR), channel(ColorUtil::getG), channel(ColorUtil::getB));
}

}  // namespace

OTween::OTween(Juggler* clock, Object* target, double seconds, Easing easing)
    : _clock(clock), _target(target), _seconds(seconds), _easing(easing) {}

OTween& OTween::alpha(double end) {
    return animate(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

OTween& OTween::x(double end) {
    return animate(&DisplayObject::x, &DisplayObject::setX, end);
}

OTween& OTween::y(double end) {
    return animate(&DisplayObject::y, &DisplayObject::setY, end);
}

OTween& OTween::scaleX(double end) {
    return animate(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

OTween& OTween::scaleY(double end) {
    return animate(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

OTween& OTween::width(double end) {
    return animate(&DisplayObject::width, &DisplayObject::setWidth, end);
}

OTween& OTween::height(double end) {
    return animate(&DisplayObject::height, &DisplayObject::setHeight, end);
}

OTween& OTween::pivotX(double end) {
    return animate(&DisplayObject::pivotX, &DisplayObject::setPivotX, end);
}

OTween& OTween::pivotY(double end) {
    return animate(&DisplayObject::pivotY, &DisplayObject::setPivotY, end);
}

OTween& OTween::skewX(double end) {
    return animate(&DisplayObject::skewX, &DisplayObject::setSkewX, end);
}

OTween& OTween::skewY(double end) {
    return animate(&DisplayObject::skewY, &DisplayObject::setSkewY, end);
}

OTween& OTween::rotation(double end) {
    return animate(&DisplayObject::rotation, &DisplayObject::setRotation, end);
}

OTween& OTween::color(std::uint32_t end) {
    auto* target = as<Colorable>(_target);
    if (!target) throw ArgumentError("colorToはQuadかImageかTextFieldのサブクラスのみに対応しています");
    // The start colour is read at this call, not at the first step as for the other properties.
    // The track itself runs from 0 to 1 and serves as the blend's progress.
    return animate(0, 1, [=, start = target->color()](double t) { target->setColor(blendColors(start, end, t)); });
}

OTween& OTween::animate(double start, double end, std::function<void(double)> apply) {
    return addTrack([start] { return start; }, std::move(apply), end);
}

OTween& OTween::addTrack(std::function<double()> read, std::function<void(double)> write, double end) {
    _tracks.push_back({std::move(read), std::move(write), end});
    return *this;
}

OTween& OTween::delay(double seconds) {
    _delay = seconds;
    return *this;
}

OTween& OTween::repeatDelay(double seconds) {
    _repeatDelay = seconds;
    return *this;
}

OTween& OTween::loop(int count) {
    _repeatCount = count;
    _reverse = false;
    return *this;
}

OTween& OTween::pingPong(int count) {
    // There and back are two passes, so 3 gives 6, and 0 stays 0, which is endless.
    _repeatCount = 2 * count;
    _reverse = true;
    return *this;
}

Future<> OTween::play() {
    resume();
    if (endless()) return {};
    if (!_completer) _completer.emplace();
    return _completer->future();
}

bool OTween::pause() {
    if (!_clock || !_clock->contains(this)) return false;
    _clock->remove(this);
    return true;
}

bool OTween::resume() {
    // dispose() clears the clock and reset() does not bring it back, so a disposed tween stays
    // stopped.
    if (!_clock || _clock->contains(this)) return false;
    _clock->add(this);
    return true;
}

void OTween::dispose() {
    pause();
    discard();
    _clock = nullptr;
}

void OTween::discard() {
    _sigComplete.removeAll();
    std::exchange(_completer, {});
}

void OTween::reset(Object* target, double seconds, Easing easing) {
    discard();
    _target = target;
    _seconds = seconds;
    _easing = easing;
    _tracks.clear();
    _elapsed = 0;
    _complete = false;
    noLoop().delay(0).repeatDelay(0);
}

void OTween::advanceTime(double seconds) {
    if (endless() && !_target) return dispose();
    _elapsed += seconds;
    // No repeat delay follows the last pass: a delay of 1, 3 passes of 2 seconds and a repeat
    // delay of 0.5 end at 1 + 2.5 * 3 - 0.5 = 8.
    if (!endless() && _elapsed >= totalSeconds() - TIME_EPSILON) return finish();
    // During the delay nothing is read or written. The second test keeps the division by _seconds
    // below from meeting a zero.
    if (_elapsed <= _delay || _seconds <= 0) return;

    const double period = _seconds + _repeatDelay;
    // With those numbers, 4.2 seconds are 3.2 after the delay: pass 1, with 0.7 of its 2 seconds
    // gone, so a ratio of 0.35. In a repeat delay the ratio is held at 1.
    const int pass = toInt32((_elapsed - _delay) / period);
    showPass(pass, std::min((_elapsed - _delay - pass * period) / _seconds, 1.0));
    if (_completer) _completer->setProgress(_elapsed / totalSeconds());
}

void OTween::showPass(int pass, double ratio) {
    if (!_target) return;
    const double progress = ease(_easing, _reverse && pass % 2 == 1 ? 1 - ratio : ratio);
    // All starts are read before anything is written, so a property that depends on another is not
    // read after that one has moved.
    for (Track& track : _tracks)
        if (!track.start) track.start = track.read();
    for (const Track& track : _tracks) track.write(std::lerp(*track.start, track.end, progress));
}

void OTween::finish() {
    _complete = true;
    // The last pass of a pingPong is an odd one, so a ratio of 1 brings the object back to its
    // start.
    showPass(_repeatCount - 1, 1);
    // Taken out before the handlers run, so a handler that calls reset() or play() neither drops
    // this future nor has its new one completed here.
    const auto completer = std::exchange(_completer, {});
    _sigComplete.dispatch();
    if (completer) completer->complete();
}

}  // namespace orvel
