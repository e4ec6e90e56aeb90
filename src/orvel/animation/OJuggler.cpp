#include "orvel/animation/OJuggler.h"

namespace orvel {

Future<> OJuggler::delay(double seconds) {
    const Completer<> completer;
    delayCall(seconds, [completer] { completer.complete(); });
    return completer.future();
}

OTween& OJuggler::otween(Object* target, double seconds, Easing easing) {
    // It lasts to the end of the frame, by when it has been played or kept.
    return *make<OTween>(this, target, seconds, easing);
}

void OJuggler::start(Juggler* parent) {
    if (_parent) throw IllegalOperationError("Already Started");
    _parent = parent;
    parent->add(this);
}

void OJuggler::stop() {
    pause();
    purge();
    _parent = nullptr;
}

bool OJuggler::pause() {
    if (!_parent || !_parent->contains(this)) return false;
    _parent->remove(this);
    return true;
}

bool OJuggler::resume() {
    if (!_parent || _parent->contains(this)) return false;
    _parent->add(this);
    return true;
}

}  // namespace orvel
