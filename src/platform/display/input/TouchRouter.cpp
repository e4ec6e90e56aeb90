/*
 * Turns presses, moves and releases into touch events: route() fixes the chain of objects at a
 * press, and deliver() updates the one touch and sends it along that chain, target first. Moves
 * and releases are dropped while the chain is empty.
 */
#include "platform/display/input/TouchRouter.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

void TouchRouter::route(DisplayObject& root, TouchPhase phase, Point global) {
    if (phase == TouchPhase::BEGAN) {
        // A press during a touch first ends the old one at its last position, which also empties
        // the chain for the new one.
        if (isTouching()) deliver(TouchPhase::ENDED, _touch.global());
        _touch = {.globalX = global.x, .globalY = global.y, .startGlobal = global};
        for (DisplayObject* object = root.hitTest(global); object; object = object->parent()) _chain.push_back(object);
    }
    if (isTouching()) deliver(phase, global);
}

void TouchRouter::deliver(TouchPhase phase, Point global) {
    std::vector<DisplayObject*> hearers;
    for (DisplayObject* object : _chain)
        if (object && object->isOnStage()) hearers.push_back(object);
    // Cleared before the dispatch, so isTouching() is already false for those who hear of the
    // release.
    if (phase == TouchPhase::ENDED) _chain.clear();

    _touch.phase = phase;
    // At a press route() has just set this position to the new one, so the first movement is zero.
    _touch.previousGlobal = _touch.global();
    _touch.globalX = global.x;
    _touch.globalY = global.y;
    _touch.target = hearers.empty() ? nullptr : hearers.front();

    const TouchEvent event(_touch);
    for (DisplayObject* object : hearers) {
        if (object->_signalSet) object->_signalSet->touch.dispatch(event);
        if (event.isStopped()) return;
    }
}

}  // namespace platform
