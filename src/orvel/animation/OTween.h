#pragma once

#include <cstdint>

#include "orvel/async/Future.h"
#include "platform/anim/Easing.h"
#include "platform/anim/Juggler.h"

namespace orvel {

/// Moves properties of one object from where they stand at its first step to the values given.
/// It holds its target weakly: when that has gone, a finite tween still ends on time and an endless one stops.
class OTween : public Animatable {
public:
    OTween(Juggler* clock, Object* target, double seconds, Easing easing = Easing::LINEAR);

    // For display objects.
    OTween& alpha(double end);
    OTween& x(double end);
    OTween& y(double end);
    OTween& pos(double endX, double endY) { return x(endX).y(endY); }
    OTween& scaleX(double end);
    OTween& scaleY(double end);
    OTween& scale(double end) { return scaleXY(end, end); }
    OTween& scaleXY(double endX, double endY) { return scaleX(endX).scaleY(endY); }
    OTween& width(double end);
    OTween& height(double end);
    OTween& pivotX(double end);
    OTween& pivotY(double end);
    OTween& skewX(double end);
    OTween& skewY(double end);
    OTween& rotation(double end);
    /// Blends a quad, an image or a text field from the colour that it has now.
    OTween& color(std::uint32_t end);

    /// Any property of the target: `animate(&Gauge::ratio, &Gauge::setRatio, 1)`.
    template <class Getter, class Target, class Value>
    OTween& animate(Getter getter, void (Target::*setter)(Value), double end) {
        Target* target = targetAs<Target>();
        return addTrack([=] { return static_cast<double>(std::invoke(getter, target)); },
                        [=](double value) { (target->*setter)(static_cast<Value>(value)); }, end);
    }
    /// A field of the target: `animate(&Fog::density, 0)`.
    template <class Target>
    OTween& animate(double Target::* field, double end) {
        Target* target = targetAs<Target>();
        return addTrack([=] { return target->*field; }, [=](double value) { target->*field = value; }, end);
    }
    /// Any number. `apply` is called only while the target lives, so it may capture that.
    OTween& animate(double start, double end, std::function<void(double)> apply);

    OTween& delay(double seconds);
    OTween& repeatDelay(double seconds);
    OTween& noLoop() { return loop(1); }
    /// That many passes; 0 is endless.
    OTween& loop(int count = 0);
    /// That many times there and back; 0 is endless.
    OTween& pingPong(int count = 0);

    /// Runs before the future's listeners.
    template <class Self, class Handler>
    OTween& onComplete(Self* owner, Handler handler) {
        _sigComplete.addOnce(owner, std::move(handler));
        return *this;
    }

    /// An endless tween gives no future. Keep it to dispose of it: `Ref<OTween> blink = &clock->otween(…).loop();`.
    Future<> play();
    bool pause();
    bool resume();
    /// Its future never settles.
    void dispose();
    /// Makes it a new tween, with no properties.
    void reset(Object* target, double seconds, Easing easing = Easing::LINEAR);
    bool isComplete() const { return _complete; }

    void advanceTime(double seconds) override;
    bool finished() const override { return _complete || !_clock; }
    bool animates(const Object* target) const override { return target && _target.get() == target; }
    void discard() override;

private:
    struct Track {
        std::function<double()> read;
        std::function<void(double)> write;
        double end;
        std::optional<double> start;
    };

    template <class Target>
    Target* targetAs() const {
        auto* target = as<Target>(_target);
        if (_target && !target) throw ArgumentError("A " + _target->className() + " has no such property to tween");
        return target;
    }
    OTween& addTrack(std::function<double()> read, std::function<void(double)> write, double end);
    bool endless() const { return _repeatCount == 0; }
    double totalSeconds() const { return _delay + (_seconds + _repeatDelay) * _repeatCount - _repeatDelay; }
    void showPass(int pass, double ratio);
    void finish();

    WeakRef<Juggler> _clock;
    WeakRef<Object> _target;
    double _seconds;
    Easing _easing;
    std::vector<Track> _tracks;
    double _delay = 0;
    double _repeatDelay = 0;
    int _repeatCount = 1;
    bool _reverse = false;
    double _elapsed = 0;
    bool _complete = false;
    Signal<> _sigComplete;
    std::optional<Completer<>> _completer;
};

}  // namespace orvel
